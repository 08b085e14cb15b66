/*
 * Runs a reference window in which the user picks a connector type, steps through its variants and
 * reads the pin assignment beside a picture. The selected type and variant are the shared state:
 * the handlers change them, and the show methods look them up in the catalogue and fill the
 * controls. The catalogue holds texts of one language and is therefore rebuilt on every paint. It
 * must be filled before a show method runs, because those index it without a check.
 */
#include "circuits/connector_window.h"

#include <string>

#include "circuits/connector_pictures.h"
#include "core/arithmetic.h"
#include "core/settings.h"
#include "frame/tool_window.h"
#include "frame/window_texts.h"

using namespace platform;

TConnectors* Connectors = nullptr;

// The order matters: building the catalogue reads ComboBox1, so the controls come first, and the
// show methods need the filled catalogue. The handlers are connected last, so none of them can run
// on a half-built window.
TConnectors::TConnectors() : Form("Connectors"), Frame(*this, frame::kElectronicsCalculatorRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    createControls();
    setHelpContext(Frame.helpContext());
    BuildConnectorCatalogue();
    drawPictures();
    ShowConnectorPicture();
    ShowConnectorPinout();
    connectHandlers();
}

void TConnectors::createControls() {
    setClientSize(555, 261);
    setCaption("Connectors");
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help}};
    buttonRow(row, 8, 4);
    // Escape presses the cancel button behind the group box.
    Button1 = frame::cancelButton(*this, "Button1", 4, 44);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    GroupBox1 = frame::placed<GroupBox>(*this, nullptr, "GroupBox1", 0, 40, 545, 217, "Audio-Connectors");
    ComboBox1 = frame::placed<ComboBox>(*this, GroupBox1, "ComboBox1", 16, 24, 201, 21);
    ComboBox1->setDropDownCount(20);
    ComboBox1->setText("XLR-3");
    UpDown1 = frame::placed<UpDown>(*this, GroupBox1, "UpDown1", 224, 24, 41, 21);
    UpDown1->setOrientation(Orientation::Horizontal);
    // The control's own position carries no meaning. The handler goes by the arrow direction
    // alone, so the range is merely wide on both sides.
    UpDown1->setMin(-32767);
    UpDown1->setMax(32767);
    Label1 = frame::placed<Label>(*this, GroupBox1, "Label1", 272, 26, 265, 17);
    // The pictures lie on top of each other at the same place, and one at a time is visible. Image
    // 0 matches the initial type selection of 0.
    for (int i = 0; i < circuits::kConnectorPictures; ++i) {
        const std::string name = "Image" + std::to_string(i);
        Image[std::size_t(i)] = frame::placed<platform::Image>(*this, GroupBox1, name.c_str(), 16, 56, 250, 150);
        Image[std::size_t(i)]->setVisible(i == 0);
    }
    ListBox1 = frame::placed<ListBox>(*this, GroupBox1, "ListBox1", 272, 56, 265, 150);
}

// Each picture is drawn once, from the constructor; choosing a type later only switches
// visibility.
void TConnectors::drawPictures() {
    for (int i = 0; i < circuits::kConnectorPictures; ++i) {
        platform::Image& image = *Image[std::size_t(i)];
        circuits::drawConnectorPicture(image.canvas(), image.width(), image.height(), i);
        image.pictureChanged();
    }
}

void TConnectors::SetCaptionsGerman() { applyCaptions(false); }
void TConnectors::SetCaptionsEnglish() { applyCaptions(true); }

void TConnectors::applyCaptions(bool english) {
    frame::applyHelpFileName(english);
    // Texts come in German and English pairs, and nullptr marks a pair this table does not supply.
    // The caption of Label1, for example, depends on the chosen variant and is set in
    // ShowConnectorPinout.
    const frame::WindowText table[] = {
        {GroupBox1, "Audio-Stecker", "Audio-Connectors", nullptr, nullptr},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton3, nullptr, nullptr, "Hilfe", "help"},
        {Label1, nullptr, nullptr, "V: die Variante der Belegung, Nummer von Anzahl",
         "V: the variant of the pinout, number of count"},
        {UpDown1, nullptr, nullptr, "vorige / nächste Variante der Belegung", "previous / next variant of the pinout"},
    };
    frame::applyWindowTexts(table, english);
    setCaption(english ? "Connectors" : "Stecker");
}

void TConnectors::connectHandlers() {
    OnShow = handler(this, &TConnectors::FormShow);
    OnPaint = handler(this, &TConnectors::FormPaint);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
    ComboBox1->OnChange = handler(this, &TConnectors::ComboBox1Change);
    UpDown1->OnChangingEx = [this](Control& sender, bool& allow, int newValue, UpDownDirection direction) {
        UpDown1ChangingEx(sender, allow, newValue, direction);
    };
}

// ---- handlers ---------------------------------------------------------------------------

void TConnectors::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.applyWindowColor();
}

// Painting refreshes everything that depends on the language, so a switch reaches the type list,
// title and pin lines with the next paint. The catalogue has to be rebuilt before the pinout is
// read from it.
void TConnectors::FormPaint(Control&) {
    frame::applyLanguage(*this);
    ShowConnectorPicture();
    BuildConnectorCatalogue();
    ShowConnectorPinout();
}

void TConnectors::ComboBox1Change(Control&) {
    // The combo box can report -1 when no item is chosen; the clamp turns that into type 0 and
    // keeps the index inside the catalogue.
    SelectedConnectorType = ClampIntRange(0, ConnectorCatalogue.highestType, ComboBox1->itemIndex());
    // The new type may have fewer variants than the old one, so a kept variant index could point
    // past its end.
    SelectedConnectorVariant = 0;
    ShowConnectorPicture();
    ShowConnectorPinout();
}

// Ignores the proposed value and leaves allow untouched. The step stops at 0 and at
// highestVariant, so the index stays valid; the picture belongs to the type and needs no update.
void TConnectors::UpDown1ChangingEx(Control&, bool&, int, UpDownDirection direction) {
    const circuits::ConnectorType& type = ConnectorCatalogue.types[std::size_t(SelectedConnectorType)];
    SelectedConnectorVariant = circuits::stepConnectorVariant(SelectedConnectorVariant, type.highestVariant, direction);
    ShowConnectorPinout();
}

// ---- the card ---------------------------------------------------------------------------

void TConnectors::BuildConnectorCatalogue() {
    // The circuits:: prefix is required: without it the name would find this member function
    // instead of the free one.
    ConnectorCatalogue = circuits::BuildConnectorCatalogue(isEnglish());
    // The list shows exactly the type names of the language; the chosen item stays.
    const int chosen = ComboBox1->itemIndex();
    std::vector<std::string> names;
    for (const circuits::ConnectorType& type : ConnectorCatalogue.types) names.push_back(type.name);
    // This runs on every paint, so the list is replaced only when the names differ. Otherwise each
    // paint would reset the combo box. After a replacement the earlier choice is restored by
    // index, and -1 leaves nothing chosen.
    if (ComboBox1->items() != names) {
        ComboBox1->setItems(names);
        if (chosen >= 0 && chosen < int(names.size())) ComboBox1->setItemIndex(chosen);
    }
}

void TConnectors::ShowConnectorPicture() {
    const int shown = ConnectorCatalogue.types[std::size_t(SelectedConnectorType)].picture;
    for (int i = 0; i < circuits::kConnectorPictures; ++i) Image[std::size_t(i)]->setVisible(i == shown);
}

void TConnectors::ShowConnectorPinout() {
    const circuits::ConnectorType& type = ConnectorCatalogue.types[std::size_t(SelectedConnectorType)];
    const circuits::ConnectorVariant& variant = type.variants[std::size_t(SelectedConnectorVariant)];
    Label1->setCaption(circuits::connectorTitle(type, SelectedConnectorVariant, isEnglish()));
    // The end iterator is exclusive, hence the + 1: highestLine 6 copies 7 of the 9 lines.
    // highestLine must not exceed 8.
    std::vector<std::string> lines(variant.lines.begin(), variant.lines.begin() + type.highestLine + 1);
    ListBox1->setItems(lines);
}
