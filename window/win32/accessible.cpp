#include "window/win32/accessible.h"

// The interface identifiers are defined here: the import library's are code thunks, not data.
#include <initguid.h>
#include <oleacc.h>
#include <servprov.h>

#include <string_view>

namespace mireva {
namespace {

// Active Accessibility's library, mapped when the first client asks, from the system's folder
// only; it brings the OLE automation library with it.
struct Library {
  decltype(&CreateStdAccessibleObject) createStandardObject = nullptr;
  decltype(&LresultFromObject) resultFromObject = nullptr;
  decltype(&SysAllocStringLen) allocString = nullptr;
};

template <class Function>
void FindFunction(HMODULE module, const char* name, Function& function) {
  // Through void (*)(), as the function's own type is not FARPROC's.
  function = reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(module ? GetProcAddress(module, name) : nullptr));
}

const Library& Oleacc() {
  static const Library library = [] {
    Library found;
    const HMODULE oleacc = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    FindFunction(oleacc, "CreateStdAccessibleObject", found.createStandardObject);
    FindFunction(oleacc, "LresultFromObject", found.resultFromObject);
    FindFunction(GetModuleHandleW(L"oleaut32.dll"), "SysAllocStringLen", found.allocString);
    if (!found.allocString) found = {};
    return found;
  }();
  return library;
}

// Only the objects served once the library is there call it.
BSTR Copy(std::wstring_view text) {
  return Oleacc().allocString(text.data(), static_cast<UINT>(text.size()));
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The standard object of a control's window, told what the window itself cannot say: an EDIT's
// name is its caption or the label before it, and Wine's standard objects give most controls no
// role of their own. Every interface the standard object has is served through this one, so a
// client that asks for another interface and back for IAccessible still hears the name.
class NamedAccessible final : public IAccessible,
                              public IOleWindow,
                              public IEnumVARIANT,
                              public IServiceProvider,
                              public IAccIdentity {
 public:
  NamedAccessible(IAccessible* standard, HWND window, const AccessibleFacts& facts)
      : standard_(standard), window_(window), facts_(facts) {}

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
    } else if (iid == IID_IOleWindow && Has(iid, oleWindow_)) {
      *object = static_cast<IOleWindow*>(this);
    } else if (iid == IID_IEnumVARIANT && Has(iid, enumerator_)) {
      *object = static_cast<IEnumVARIANT*>(this);
    } else if (iid == IID_IServiceProvider && Has(iid, services_)) {
      *object = static_cast<IServiceProvider*>(this);
    } else if (iid == IID_IAccIdentity && Has(iid, identity_)) {
      *object = static_cast<IAccIdentity*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: the type library's Invoke calls back into this object, so a script hears the
  // same as a screen reader.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters,
                      VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) override {
    ITypeInfo* info = nullptr;
    HRESULT status = standard_->GetTypeInfo(0, locale, &info);
    if (FAILED(status)) return status;
    status = info->Invoke(static_cast<IAccessible*>(this), id, flags, parameters, result, exception,
                          wrongArgument);
    info->Release();
    return status;
  }

  // IAccessible: what the facts say of the control itself; its children and the rest are the
  // standard object's.
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child) || facts_.name.empty()) return standard_->get_accName(child, name);
    return Answer(facts_.name, name);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsSelf(child) || facts_.description.empty()) {
      return standard_->get_accDescription(child, description);
    }
    return Answer(facts_.description, description);
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child) || !facts_.role) return standard_->get_accRole(child, role);
    if (!role) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = facts_.role;
    return S_OK;
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    if (!IsSelf(child) || facts_.role != ROLE_SYSTEM_COMBOBOX) {
      return standard_->get_accValue(child, value);
    }
    const LRESULT chosen = SendMessageW(window_, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR) return Answer(L"", value);
    std::wstring text(
        static_cast<std::size_t>(SendMessageW(window_, CB_GETLBTEXTLEN, chosen, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window_, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(text.data()))));
    return Answer(text, value);
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT status = standard_->get_accState(child, state);
    if (SUCCEEDED(status) && IsSelf(child) && facts_.role == ROLE_SYSTEM_RADIOBUTTON &&
        state->vt == VT_I4 && SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED) {
      state->lVal |= STATE_SYSTEM_CHECKED;
    }
    return status;
  }
  STDMETHODIMP get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  STDMETHODIMP get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  STDMETHODIMP get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  STDMETHODIMP get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  STDMETHODIMP accSelect(long how, VARIANT child) override {
    return standard_->accSelect(how, child);
  }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                           VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  STDMETHODIMP accHitTest(long left, long top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  STDMETHODIMP put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* window) override { return oleWindow_->GetWindow(window); }
  STDMETHODIMP ContextSensitiveHelp(BOOL enter) override {
    return oleWindow_->ContextSensitiveHelp(enter);
  }

  // IEnumVARIANT, over the children; a clone of the enumerator is told the same facts.
  STDMETHODIMP Next(ULONG count, VARIANT* children, ULONG* fetched) override {
    return enumerator_->Next(count, children, fetched);
  }
  STDMETHODIMP Skip(ULONG count) override { return enumerator_->Skip(count); }
  STDMETHODIMP Reset() override { return enumerator_->Reset(); }
  STDMETHODIMP Clone(IEnumVARIANT** clone) override {
    if (!clone) return E_POINTER;
    *clone = nullptr;
    IEnumVARIANT* copy = nullptr;
    HRESULT status = enumerator_->Clone(&copy);
    if (FAILED(status)) return status;
    IAccessible* standard = nullptr;
    status = copy->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&standard));
    copy->Release();
    if (FAILED(status)) return status;
    auto* named = new NamedAccessible(standard, window_, facts_);
    status = named->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(clone));
    named->Release();
    return status;
  }

  // IServiceProvider: the standard object's services, but IAccessible is this one.
  STDMETHODIMP QueryService(REFGUID service, REFIID iid, void** object) override {
    if (iid == IID_IAccessible && service == IID_IAccessible) return QueryInterface(iid, object);
    return services_->QueryService(service, iid, object);
  }

  // IAccIdentity
  STDMETHODIMP GetIdentityString(DWORD child, BYTE** identity, DWORD* length) override {
    return identity_->GetIdentityString(child, identity, length);
  }

 private:
  ~NamedAccessible() {
    for (IUnknown* held : {static_cast<IUnknown*>(oleWindow_), static_cast<IUnknown*>(enumerator_),
                           static_cast<IUnknown*>(services_), static_cast<IUnknown*>(identity_)}) {
      if (held) held->Release();
    }
    standard_->Release();
  }

  // Whether the standard object has the interface, kept for the calls that follow.
  template <class Interface>
  bool Has(REFIID iid, Interface*& held) {
    if (!held) standard_->QueryInterface(iid, reinterpret_cast<void**>(&held));
    return held != nullptr;
  }

  static HRESULT Answer(std::wstring_view text, BSTR* answer) {
    if (!answer) return E_INVALIDARG;
    *answer = Copy(text);
    return *answer || text.empty() ? S_OK : E_OUTOFMEMORY;
  }

  LONG references_ = 1;
  IAccessible* standard_;
  HWND window_;
  const AccessibleFacts facts_;
  IOleWindow* oleWindow_ = nullptr;
  IEnumVARIANT* enumerator_ = nullptr;
  IServiceProvider* services_ = nullptr;
  IAccIdentity* identity_ = nullptr;
};

}  // namespace

bool ServeAccessibleObject(HWND control, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts,
                           LRESULT& result) {
  if (facts.annotation) facts.annotation->Publish();
  if (!facts.role || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
  const Library& oleacc = Oleacc();
  IAccessible* standard = nullptr;
  if (!oleacc.createStandardObject || !oleacc.resultFromObject ||
      FAILED(oleacc.createStandardObject(control, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&standard)))) {
    return false;
  }
  auto* named = new NamedAccessible(standard, control, facts);
  result = oleacc.resultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(named));
  named->Release();
  return true;
}

AccessibleAnnotation::~AccessibleAnnotation() {
  if (services_) services_->Release();
}

void AccessibleAnnotation::Annotate(HWND control, AccessibleFacts& facts) {
  if (facts.name.empty() && facts.description.empty()) return;
  facts.annotation = this;
  const Names names{control, facts.name, facts.description};
  if (published_) {
    Write(names);
  } else {
    waiting_.push_back(names);
  }
}

void AccessibleAnnotation::Publish() {
  if (published_) return;
  published_ = true;
  CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                   reinterpret_cast<void**>(&services_));
  for (const Names& names : waiting_) {
    if (IsWindow(names.control)) Write(names);
  }
  waiting_.clear();
}

void AccessibleAnnotation::Write(const Names& names) {
  if (!services_) return;
  // Where the service is a stub (Wine's), the control's own object still answers.
  const std::pair<const std::wstring&, MSAAPROPID> texts[] = {
      {names.name, PROPID_ACC_NAME}, {names.description, PROPID_ACC_DESCRIPTION}};
  for (const auto& [text, property] : texts) {
    if (text.empty()) continue;
    services_->SetHwndPropStr(names.control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              property, text.c_str());
  }
}

}  // namespace mireva
