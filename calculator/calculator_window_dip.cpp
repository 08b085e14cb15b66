// The calculator's DMX tab: the nine address DIP switches and the colour dialog of the colour panel.

#include "calculator/calculator_window.h"
#include "calculator/calculator_pictures.h"
#include "calculator/dmx_rgbw.h"
#include "core/number_text.h"
#include "platform/services.h"

using namespace platform;

namespace {

// Shows a DMX start address as nine DIP switches and converts in either direction; a separate
// handler sets the colour bars from a colour dialog. The position of a switch is stored nowhere
// but in its pair of images, of which the visible one counts. CheckBox4 decides the direction:
// when clear, Edit36 is the input and AddressToDip() sets the images, when checked, clicks on the
// images are the input and DipToAddress() writes Edit36. UpdateDipSwitches() makes that choice for
// the handlers.
constexpr int kSwitches = 9;
// Needs static lifetime, because dipRangeHints() passes its address on. The limits agree with
// those of ScrollBar11.
const frame::RangeRule kDipAddressRule{frame::between(1, 512), {}, ""};

}  // namespace

void Tunitcalc::createDipGroup(Control* page) {
    GroupBox18 = make<GroupBox>(page, "GroupBox18");
    GroupBox18->setBounds(360, 2, 170, 292);
    ImageDIPtop = make<Image>(GroupBox18, "ImageDIPtop");
    ImageDIPtop->setBounds(12, 20, 9 * calc::kDipPitch, 14);
    calc::drawDipFrame(ImageDIPtop->picture());
    for (int k = 0; k < kSwitches; ++k) {
        const int left = 12 + calc::kDipPitch * k;
        for (bool on : {true, false}) {
            auto* image = make<Image>(GroupBox18, "ImageDIP" + std::to_string(k + 1) + (on ? "on" : "off"));
            image->setBounds(left, 36, calc::kDipWidth, calc::kDipHeight);
            image->setCursor(Cursor::Hand);
            calc::drawDipSwitch(image->picture(), on);
            // Both images of a switch lie at the same place, so exactly one may be visible. At the
            // start switch 0 is on and the others are off, which is binary 1 and fits the "1" in
            // Edit36. For k = 3 the comparison gives false for the on image and true for the off
            // image.
            image->setVisible(on == (k == 0));
            (on ? ImageDIPon : ImageDIPoff)[std::size_t(k)] = image;
        }
    }
    ImageDIPnr12 = make<Image>(GroupBox18, "ImageDIPnr12");
    ImageDIPnr98 = make<Image>(GroupBox18, "ImageDIPnr98");
    for (Image* numbers : {ImageDIPnr12, ImageDIPnr98}) {
        numbers->setBounds(12, 62, 9 * calc::kDipPitch, 12);
        calc::drawDipNumbers(numbers->picture(), numbers == ImageDIPnr98);
    }
    ImageDIPnr98->setVisible(false);
    ScrollBar11 = scrollBar(GroupBox18, "ScrollBar11", 10, 84, 130, 1, 1, 512);
    ScrollBar11->setLargeChange(8);
    Edit36 = edit(GroupBox18, "Edit36", 10, 108, 50, "1");
    Edit36->setShowHint(true);
    Label111 = label(GroupBox18, "Label111", 68, 112, "= 001h");
    CheckBox2 = checkBox(GroupBox18, "CheckBox2", 10, 140, 130, "inv.->");
    CheckBox3 = checkBox(GroupBox18, "CheckBox3", 10, 164, 130, "Adr.=DIP+1");
    CheckBox4 = checkBox(GroupBox18, "CheckBox4", 10, 188, 130, "DIP -> Adresse");
    for (CheckBox* c : {CheckBox2, CheckBox3, CheckBox4}) c->setShowHint(true);
    Label112 = label(GroupBox18, "Label112", 10, 216);
    Label115 = label(GroupBox18, "Label115", 10, 236);
    Label112->setVisible(false);
    Label115->setVisible(false);
}

void Tunitcalc::connectDipHandlers() {
    ScrollBar11->OnChange = [this](Control&) { Edit36->setText(std::to_string(ScrollBar11->position())); };
    Edit36->OnChange = [this](Control&) {
        // With CheckBox4 checked, Edit36 is the output. DipToAddress() writes it, and without this
        // test that write would start the calculation again.
        if (!CheckBox4->checked()) UpdateDipSwitches();
    };
    CheckBox2->OnClick = [this](Control&) { UpdateDipSwitches(); };
    CheckBox3->OnClick = [this](Control&) { UpdateDipSwitches(); };
    CheckBox4->OnClick = [this](Control&) {
        ScrollBar11->setEnabled(!CheckBox4->checked());
        Edit36->setEnabled(!CheckBox4->checked());
        UpdateDipSwitches();
    };
    // The click lands on whichever image is visible, so both get the handler. k is captured by
    // value because the loop variable is gone when the click comes.
    for (std::size_t k = 0; k < kSwitches; ++k)
        for (Image* image : {ImageDIPon[k], ImageDIPoff[k]})
            image->OnClick = [this, k](Control&) {
                if (!CheckBox4->checked()) return;
                // The state is read before either image changes; swapping both keeps one of them
                // visible.
                const bool on = ImageDIPon[k]->visible();
                ImageDIPon[k]->setVisible(!on);
                ImageDIPoff[k]->setVisible(on);
                DipToAddress();
            };
    Panel2->OnDblClick = handler(this, &Tunitcalc::Panel2DblClick);
}

std::vector<frame::WindowText> Tunitcalc::dipCaptions() {
    return {
        {GroupBox18, "DIP-Schalter-Adresszuweisung", "DIP-switch address", nullptr, nullptr},
        {CheckBox2, nullptr, nullptr, "Dreht die Reihenfolge der DIP-Schalter (links/rechts) um",
         "turns direction of DIP switshes (left/right)"},
        {CheckBox3, "Adr.=DIP+1", "Addr.=DIP+1",
         "Wenn die Startadresse einen Kanal höher ist, also bei DIP=0 wird Kanal 1 verwendet",
         "If the start address is one channel higher, this means all DIPs=0 use 1st address"},
        {CheckBox4, "DIP -> Adresse", "DIP -> address",
         "anwählen, um aus DIP-Schalterstellungen die Adresse zu errechnen, Schalter zum ändern klicken",
         "select to calculate the DMX address from DIP switches, click DIP to change"},
    };
}

std::vector<frame::RangeHint> Tunitcalc::dipRangeHints() {
    return {{Edit36, &kDipAddressRule, frame::Text{"DMX-Startadresse", "DMX start address"}}};
}

// The number strip has to follow CheckBox2 in both directions, so it is switched before the
// direction is chosen.
void Tunitcalc::UpdateDipSwitches() {
    ImageDIPnr12->setVisible(!CheckBox2->checked());
    ImageDIPnr98->setVisible(CheckBox2->checked());
    if (CheckBox4->checked())
        DipToAddress();
    else
        AddressToDip();
}

void Tunitcalc::DipToAddress() {
    // Switch k supplies bit k, so switches 0 and 2 on give 1 + 4 = 5. The reversal and the offset
    // of one are left to calc::DipToAddress(); the qualifier is needed because this method has the
    // same name.
    unsigned on = 0;
    for (int k = 0; k < kSwitches; ++k)
        if (ImageDIPon[std::size_t(k)]->visible()) on |= 1u << k;
    const int address = calc::DipToAddress(on, CheckBox2->checked(), CheckBox3->checked());
    Edit36->setText(std::to_string(address));
    Label111->setCaption(calc::DipHexText(address));
}

void Tunitcalc::AddressToDip() {
    const std::string& text = Edit36->text();
    // std::stoi throws on text without a number, hence the test first. Unusable text becomes -2,
    // which is outside the address range.
    const int address = IsSmallIntegerText(text) ? std::stoi(text) : -2;
    const std::optional<calc::DipSwitches> d = calc::AddressToDip(address, CheckBox2->checked(), CheckBox3->checked());
    // Without a result the switches keep their last position; the red edit and the question mark
    // show that they do not belong to the text.
    if (!d) {
        Edit36->setColor(colors::Red);
        Label111->setCaption("?");
        return;
    }
    Edit36->setColor(colors::Window);
    Label111->setCaption(calc::DipHexText(d->value));
    for (int k = 0; k < kSwitches; ++k) {
        const bool on = (d->on >> k) & 1u;
        ImageDIPon[std::size_t(k)]->setVisible(on);
        ImageDIPoff[std::size_t(k)]->setVisible(!on);
    }
}

void Tunitcalc::Panel2DblClick(Control&) {
    CheckBox1->setChecked(false);
    // Red is the low byte, then green, then blue: positions 255, 128 and 0 give 255 + 32768 =
    // 33023. Positions above 255 would spill into the next colour.
    const unsigned start = unsigned(colourBars[0]->position()) + 256u * unsigned(colourBars[1]->position()) +
                           65536u * unsigned(colourBars[2]->position());
    const std::optional<Color> chosen = services().colorDialog(Color(start));
    // Without a chosen colour the bars stay as they are, but CheckBox1 has already been cleared.
    if (!chosen) return;
    colourBars[0]->setPosition(calc::RedOfColor(*chosen));
    colourBars[1]->setPosition(calc::GreenOfColor(*chosen));
    colourBars[2]->setPosition(calc::BlueOfColor(*chosen));
}
