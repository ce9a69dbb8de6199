#include "window/win32/accessible.h"

// The interface identifiers are defined here: the import library's are code thunks, not data.
#include <initguid.h>
#include <oleacc.h>
#include <servprov.h>

#include <string_view>
#include <utility>

namespace mireva {
namespace {

// Active Accessibility's library, mapped when the first client asks, from the system's folder
// only; it brings COM and the OLE automation library with it. The thread's COM apartment, which
// the objects handed to clients live in, is opened then too: a start that no client reads loads
// none of it.
struct Library {
  decltype(&CreateStdAccessibleObject) createStandardObject = nullptr;
  decltype(&LresultFromObject) resultFromObject = nullptr;
  decltype(&SysAllocStringLen) allocString = nullptr;
  decltype(&CoCreateInstance) createInstance = nullptr;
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
    const HMODULE ole32 = GetModuleHandleW(L"ole32.dll");
    decltype(&CoInitializeEx) initialize = nullptr;
    FindFunction(ole32, "CoInitializeEx", initialize);
    FindFunction(ole32, "CoCreateInstance", found.createInstance);
    if (!found.allocString || !initialize ||
        FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED))) {
      found = {};
    }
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
// name is its caption or the label before it, Wine's standard objects give most controls no
// role of their own, and the texts drawn on the window are no windows the standard object could
// find. Every interface the standard object has is served through this one, so a client that
// asks for another interface and back for IAccessible still hears the name. A text's child id
// follows those of the child windows.
class NamedAccessible final : public IAccessible,
                              public IOleWindow,
                              public IEnumVARIANT,
                              public IServiceProvider,
                              public IAccIdentity {
 public:
  NamedAccessible(IAccessible* standard, HWND window, const AccessibleFacts& facts,
                  std::vector<AccessibleText> texts)
      : standard_(standard), window_(window), facts_(facts), texts_(std::move(texts)) {
    if (!texts_.empty() && FAILED(standard_->get_accChildCount(&windows_))) windows_ = 0;
  }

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
    if (const AccessibleText* text = TextOf(child)) return Answer(text->name, name);
    if (!IsSelf(child) || facts_.name.empty()) return standard_->get_accName(child, name);
    return Answer(facts_.name, name);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    if (TextOf(child)) return Nothing(description);
    if (!IsSelf(child) || facts_.description.empty()) {
      return standard_->get_accDescription(child, description);
    }
    return Answer(facts_.description, description);
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    if (TextOf(child)) return Number(ROLE_SYSTEM_STATICTEXT, role);
    if (!IsSelf(child) || !facts_.role) return standard_->get_accRole(child, role);
    return Number(facts_.role, role);
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    if (TextOf(child)) return Nothing(value);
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
    if (const AccessibleText* text = TextOf(child)) {
      return Number(STATE_SYSTEM_READONLY | (text->enabled ? 0 : STATE_SYSTEM_UNAVAILABLE), state);
    }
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
    if (texts_.empty()) return standard_->get_accChildCount(count);
    if (!count) return E_POINTER;
    *count = windows_ + static_cast<long>(texts_.size());
    return S_OK;
  }
  // A text is a simple element: no object of its own.
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    if (!TextOf(child)) return standard_->get_accChild(child, object);
    if (!object) return E_POINTER;
    *object = nullptr;
    return S_FALSE;
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
    if (TextOf(child)) return Nothing(help);
    return standard_->get_accHelp(child, help);
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    if (TextOf(child)) return S_FALSE;
    return standard_->get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    if (TextOf(child)) return Nothing(shortcut);
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  STDMETHODIMP get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  STDMETHODIMP get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (TextOf(child)) return Nothing(action);
    return standard_->get_accDefaultAction(child, action);
  }
  STDMETHODIMP accSelect(long how, VARIANT child) override {
    if (TextOf(child)) return DISP_E_MEMBERNOTFOUND;
    return standard_->accSelect(how, child);
  }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                           VARIANT child) override {
    const AccessibleText* text = TextOf(child);
    if (!text) return standard_->accLocation(left, top, width, height, child);
    if (!left || !top || !width || !height) return E_POINTER;
    POINT corner{text->place.left, text->place.top};
    ClientToScreen(window_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = text->place.right - text->place.left;
    *height = text->place.bottom - text->place.top;
    return S_OK;
  }
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (TextOf(start)) return S_FALSE;
    return standard_->accNavigate(direction, start, end);
  }
  // A point on a text and on no child window is the text's.
  STDMETHODIMP accHitTest(long left, long top, VARIANT* child) override {
    const HRESULT status = standard_->accHitTest(left, top, child);
    if (status != S_OK || !IsSelf(*child)) return status;
    POINT point{left, top};
    ScreenToClient(window_, &point);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      if (PtInRect(&texts_[i].place, point)) child->lVal = TextId(i);
    }
    return status;
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    if (TextOf(child)) return DISP_E_MEMBERNOTFOUND;
    return standard_->accDoDefaultAction(child);
  }
  STDMETHODIMP put_accName(VARIANT child, BSTR name) override {
    if (TextOf(child)) return DISP_E_MEMBERNOTFOUND;
    return standard_->put_accName(child, name);
  }
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override {
    if (TextOf(child)) return DISP_E_MEMBERNOTFOUND;
    return standard_->put_accValue(child, value);
  }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* window) override { return oleWindow_->GetWindow(window); }
  STDMETHODIMP ContextSensitiveHelp(BOOL enter) override {
    return oleWindow_->ContextSensitiveHelp(enter);
  }

  // IEnumVARIANT, over the child windows and then the texts; a clone of the enumerator is told
  // the same facts and stands where this one stands.
  STDMETHODIMP Next(ULONG count, VARIANT* children, ULONG* fetched) override {
    if (!children || (count > 1 && !fetched)) return E_POINTER;
    ULONG got = 0;
    if (!windowsDone_) {
      const HRESULT status = enumerator_->Next(count, children, &got);
      if (FAILED(status)) return status;
      windowsDone_ = got < count;
    }
    for (; got < count && nextText_ < texts_.size(); ++got, ++nextText_) {
      children[got].vt = VT_I4;
      children[got].lVal = TextId(nextText_);
    }
    if (fetched) *fetched = got;
    return got == count ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG count) override {
    for (ULONG i = 0; i < count; ++i) {
      VARIANT child{};
      if (Next(1, &child, nullptr) != S_OK) return S_FALSE;
      if (child.vt == VT_DISPATCH && child.pdispVal) child.pdispVal->Release();
    }
    return S_OK;
  }
  STDMETHODIMP Reset() override {
    windowsDone_ = false;
    nextText_ = 0;
    return enumerator_->Reset();
  }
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
    auto* named = new NamedAccessible(standard, window_, facts_, texts_);
    named->windowsDone_ = windowsDone_;
    named->nextText_ = nextText_;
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
  static HRESULT Nothing(BSTR* answer) {
    if (!answer) return E_INVALIDARG;
    *answer = nullptr;
    return S_FALSE;
  }
  static HRESULT Number(long number, VARIANT* answer) {
    if (!answer) return E_INVALIDARG;
    answer->vt = VT_I4;
    answer->lVal = number;
    return S_OK;
  }

  long TextId(std::size_t index) const { return windows_ + 1 + static_cast<long>(index); }
  // The text a child id names, or null.
  const AccessibleText* TextOf(const VARIANT& child) const {
    if (texts_.empty() || child.vt != VT_I4) return nullptr;
    const long index = child.lVal - windows_ - 1;
    return index >= 0 && index < static_cast<long>(texts_.size()) ? &texts_[index] : nullptr;
  }

  LONG references_ = 1;
  IAccessible* standard_;
  HWND window_;
  const AccessibleFacts facts_;
  const std::vector<AccessibleText> texts_;
  long windows_ = 0;  // the child windows, counted once where there are texts to follow them
  bool windowsDone_ = false;
  std::size_t nextText_ = 0;
  IOleWindow* oleWindow_ = nullptr;
  IEnumVARIANT* enumerator_ = nullptr;
  IServiceProvider* services_ = nullptr;
  IAccIdentity* identity_ = nullptr;
};

}  // namespace

bool ServeAccessibleObject(HWND control, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts,
                           std::vector<AccessibleText> texts, LRESULT& result) {
  if (facts.annotation) facts.annotation->Publish();
  if (!facts.role || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
  const Library& oleacc = Oleacc();
  IAccessible* standard = nullptr;
  if (!oleacc.createStandardObject || !oleacc.resultFromObject ||
      FAILED(oleacc.createStandardObject(control, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&standard)))) {
    return false;
  }
  auto* named = new NamedAccessible(standard, control, facts, std::move(texts));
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
  const Library& oleacc = Oleacc();
  if (oleacc.createInstance) {
    oleacc.createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IAccPropServices, reinterpret_cast<void**>(&services_));
  }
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
