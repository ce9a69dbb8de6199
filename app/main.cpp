// Mireva: a date and time calculator.
#include "app/single_instance.h"
#include "app/version.h"
#include "window/application.h"
#include "window/frm_tavik.h"

int main(int argc, char** argv) {
  // A second copy ends at once and shows nothing; the first is left as it is.
  const mireva::SingleInstance instance;
  if (instance.AnotherCopyRunning()) return 0;

  const auto app = mireva::Application::Open(
      argc, argv,
      {mireva::version::kInternalName, mireva::version::kVersion, mireva::version::kAppId});
  if (!app) return 1;
  mireva::FrmTavik form;
  form.Show();
  return app->Run();
}
