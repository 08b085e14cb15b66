#include "boxes/closed_box_pictures_window.h"

#include <cmath>
#include <string>
#include <vector>

#include "boxes/box_frame.h"
#include "frame/window_texts.h"
#include "boxes/closed_box.h"
#include "core/arithmetic.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;

Tgueten* gueten = nullptr;

namespace {

/// A picture window: no settings section, no files, no print or help button.
const frame::WindowRow kRow{"", frame::kBoxFamily, "", {"", "", "", boxes::kBoxHelpContext}, "", frame::SaveKinds::ConfigOnly,
                            frame::PrintKind::None};

constexpr int kPictureWidth = 348;
constexpr int kPictureHeight = 300;

// The plot inside the picture.
constexpr int kLeft = 34;
constexpr int kRight = 336;
constexpr int kTop = 36;
constexpr int kBottom = 232;
constexpr double kTopLevel = 6;
constexpr double kBottomLevel = -12;
constexpr double kFirstRatio = 0.5;
constexpr double kLastRatio = 8;

int xOfRatio(double ratio) {
    const double share = std::log10(ratio / kFirstRatio) / std::log10(kLastRatio / kFirstRatio);
    return kLeft + int(roundHalfEven(share * (kRight - kLeft)));
}

int yOfLevel(double level) {
    const double share = (kTopLevel - level) / (kTopLevel - kBottomLevel);
    return kTop + int(roundHalfEven(share * (kBottom - kTop)));
}

/// The level of a closed box of `qtc` at f / fc = `ratio`, through the
/// program's level model: a driver of fs 1 Hz in a box with a compliance
/// ratio of 3 resonates at fc = 2 Hz with Qtc = 2 Qts'.
double normalisedLevel(double qtc, double ratio) {
    const ClosedModel model{1.0, 3.0, qtc / 2, 0};
    return ClosedLevelAt(model, 2 * ratio);
}

}  // namespace

void drawQualityPicture(Picture& picture) {
    picture.setSize(kPictureWidth, kPictureHeight, colors::White);
    Canvas& c = picture.canvas();
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.font = Font{};
    c.font.color = colors::Black;
    c.font.bold = true;
    c.textOut(8, 2, "Verhalten um die Resonanzfrequenz nach Güte");
    c.font.bold = false;

    // Grid: every 3 dB and at the frequency marks; red axes at 0 dB and fc.
    c.pen = Pen{colors::Silver, 1, PenStyle::Dot};
    for (double level = kBottomLevel; level <= kTopLevel; level += 3) {
        c.moveTo(kLeft, yOfLevel(level));
        c.lineTo(kRight, yOfLevel(level));
    }
    const std::vector<std::pair<double, const char*>> marks = {{0.5, "0,5"}, {0.7, "0,7"}, {1, "1"}, {1.4, "1,4"},
                                                               {2, "2"},     {3, "3"},     {5, "5"}, {8, "8"}};
    for (const auto& [ratio, text] : marks) {
        c.moveTo(xOfRatio(ratio), kTop);
        c.lineTo(xOfRatio(ratio), kBottom);
        c.textOut(xOfRatio(ratio) - 6, kBottom + 4, text);
    }
    c.pen = Pen{colors::Red, 1};
    c.moveTo(kLeft, yOfLevel(0));
    c.lineTo(kRight, yOfLevel(0));
    c.moveTo(xOfRatio(1), kTop);
    c.lineTo(xOfRatio(1), kBottom);
    c.pen = Pen{colors::Black, 1};
    c.rectangle(kLeft, kTop, kRight + 1, kBottom + 1);
    for (double level = kBottomLevel; level <= kTopLevel; level += 3) {
        std::string text = level > 0 ? "+" : "";
        text += std::to_string(int(level));
        c.textOut(4, yOfLevel(level) - 6, text);
    }
    c.textOut(4, kTop - 16, "dB");

    // The curves, labelled at their right end.
    struct Curve {
        double qtc;
        const char* label;
        Color color;
    };
    const Curve curves[] = {{0.5, "Qtc 0,5", colors::Blue},
                            {0.707, "Qtc 0,707", colors::Green},
                            {1.0, "Qtc 1", colors::Black},
                            {1.414, "Qtc 1,414", colors::Purple},
                            {2.0, "Qtc 2", colors::Maroon}};
    c.setClipRect({kLeft, kTop, kRight + 1, kBottom + 1});
    for (const Curve& curve : curves) {
        std::vector<Point> points;
        for (int x = kLeft; x <= kRight; ++x) {
            const double ratio = kFirstRatio * std::pow(kLastRatio / kFirstRatio, double(x - kLeft) / (kRight - kLeft));
            points.push_back({x, yOfLevel(normalisedLevel(curve.qtc, ratio))});
        }
        c.pen = Pen{curve.color, 2};
        c.polyline(points);
    }
    c.clearClipRect();
    // The legend in the free corner below the curves, right of fc.
    int legendY = kBottom - 74;
    for (const Curve& curve : curves) {
        c.font.color = curve.color;
        c.textOut(kRight - 70, legendY, curve.label);
        legendY += 14;
    }
    c.font.color = colors::Black;
    c.textOut(8, kBottom + 22, "f in Vielfachen von fc, fc = Resonanzfrequenz");
}

Tgueten::Tgueten() : Form("gueten"), Frame(*this, kRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setBorderStyle(platform::FormBorder::Dialog);
    setPosition(platform::FormPosition::ScreenCenter);
    connectHandlers();
}

void Tgueten::createControls() {
    setClientSize(347, 284);
    setHelpContext(4);
    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(0, 0, 347, 284);
    // The picture is drawn when the window is first shown: start-up stays quick.
    Image1->setPicture(std::make_shared<Picture>());
}

void Tgueten::connectHandlers() { OnShow = handler(this, &Tgueten::FormShow); }

void Tgueten::FormShow(Control&) {
    if (!pictureDrawn_) {
        drawQualityPicture(Image1->picture());
        Image1->pictureChanged();
        pictureDrawn_ = true;
    }
    Frame.readLanguageAndHelp(SettingsStore());
    frame::applyLanguage(*this);
}

void Tgueten::SetCaptionsGerman() { setCaption("Frequenzverlauf bei verschiedenen Güten"); }

void Tgueten::SetCaptionsEnglish() { setCaption("Frequency response due to different qualities"); }
