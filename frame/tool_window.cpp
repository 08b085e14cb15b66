/*
 * Supplies pieces that tool windows share, from button rows and hints to a constant window
 * description. The functions hold no changing state and work on the form or button passed in. Room
 * for an added row must be made before that row exists, or the row moves down with the rest.
 */
#include "frame/tool_window.h"

namespace frame {

using namespace platform;

void standardButtonRow(Form& form, std::initializer_list<SpeedButton**> buttons, int left, int top) {
    static const char* const kNames[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                         "SpeedButton4", "SpeedButton5", "SpeedButton6"};
    static const Glyph kGlyphs[] = {Glyph::Close, Glyph::Update, Glyph::Print, Glyph::Help, Glyph::Save, Glyph::Open};
    std::vector<Form::ButtonPlace> row;
    // The size is read before push_back grows the row, so the first button gets index 0,
    // "SpeedButton1" with the Close glyph. Both tables have six entries, so six buttons are the
    // limit.
    for (SpeedButton** button : buttons) row.push_back({button, kNames[row.size()], kGlyphs[row.size()]});
    form.buttonRow(row, left, top);
}

Button* cancelButton(Form& form, const char* name, int left, int top) {
    auto* b = form.make<Button>(nullptr, name);
    b->setBounds(left, top, 20, 20);
    b->setCaption("-");
    b->setCancel(true);
    return b;
}

// The enabled state is tested after the helper has run; an enabled button keeps the hint it has by
// then.
void showDriverLinkOrWhyNot(SpeedButton& button) {
    showDriverLinkButton(button);
    if (!button.enabled())
        button.setHint(isEnglish() ? "greyed: the driver has no web address"
                                   : "gesperrt: der Lautsprecher hat keine Internetadresse");
}

void makeRoomForToolRow(Form& form) {
    constexpr int kRowHeight = 36;
    // Only direct children of the form are moved: a control in a group box travels with its box
    // and would otherwise shift twice.
    for (const auto& owned : form.controls())
        if (owned->parent() == &form) owned->setTop(owned->top() + kRowHeight);
    // The client area grows by the same 36, so the lowest controls keep their distance from the
    // bottom edge.
    form.setClientSize(form.clientWidth(), form.clientHeight() + kRowHeight);
}

// The section names are empty and nothing is saved, yet showing the window still involves
// language, colour and online help.
const WindowRow kElectronicsCalculatorRow{.settingsSection = "",
                                          .family = kNoFamily,
                                          .configSection = "",
                                          .help = {"#Electronics_modules", "#Elektronikmodule", "", 37},
                                          .saveName = "",
                                          .saveKinds = SaveKinds::None,
                                          .print = PrintKind::WindowOnly,
                                          .asksAboutDriver = false,
                                          .onShow = kLanguage | kColor | kOnlineHelp};

}  // namespace frame
