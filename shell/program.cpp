#include "shell/program.h"

#include "platform/form.h"
#include "shell/main_window.h"

namespace shell {

void CreateForms(const StartOptions& options) {
    (void)options;
    auto& app = platform::application();
    app.title = "Korvalde";
    Form1 = app.addForm(std::make_unique<TForm1>());
    // The main window is the one window that shows itself when created.
    Form1->show();
}

}  // namespace shell
