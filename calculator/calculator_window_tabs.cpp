// The calculator's controls, tab by tab.

#include <string>

#include "calculator/calculator_window.h"
#include "calculator/bandpass_picture.h"
#include "calculator/calculator_pictures.h"
#include "calculator/levels_sound.h"
#include "calculator/unit_conversion.h"

using namespace platform;

namespace {

// The callers space the rows themselves, as the height is fixed here. The name is a std::string
// because several callers build it from a running number. `checked` marks the start choice and is
// mostly passed as a comparison such as `i == 2`, so one button of a loop gets it.
RadioButton* radio(Form& f, Control* parent, const std::string& name, int left, int top, int width,
                   const std::string& caption, bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setCaption(caption);
    r->setChecked(checked);
    return r;
}

// The box becomes the parent of the controls made after it, and their coordinates count from its
// corner, not from the page. That is why a box at 370 still holds an edit at 10.
GroupBox* groupBox(Form& f, Control* parent, const char* name, int left, int top, int width, int height) {
    auto* g = f.make<GroupBox>(parent, name);
    g->setBounds(left, top, width, height);
    return g;
}

// Sets neither a handler nor a hint. A caller that wants hints switches them on afterwards, as for
// Button8, Button4, Button7 and Button2.
Button* button(Form& f, Control* parent, const char* name, int left, int top, int width, const char* caption) {
    auto* b = f.make<Button>(parent, name);
    b->setBounds(left, top, width, 21);
    b->setCaption(caption);
    return b;
}

// Goes through the form's own edit() and adds the switched-on hint. Fields that are made with
// edit() directly, such as EditYi, go without that step.
Edit* numberEdit(Form& f, Control* parent, const char* name, int left, int top, int width, const char* text) {
    Edit* e = f.edit(parent, name, left, top, width, text);
    e->setShowHint(true);
    return e;
}

}  // namespace

// Builds the window from the outside in: form properties, the button row, the notebook with its
// pages, then the contents of the pages. The pages must exist before the tab functions run,
// because each function gets its page as the parent of what it makes.
void Tunitcalc::createFrame() {
    setClientSize(762, 368);
    setBorderStyle(FormBorder::Single);
    setPosition(FormPosition::ScreenCenter);
    setShowHint(true);
    // Under the notebook: Escape presses it from any tab.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(720, 60, 20, 20);
    Button1->setCaption("-");
    Button1->setCancel(true);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    // Each entry holds the address of a member pointer, so that buttonRow can store the new button
    // in the member itself. The SpeedButton members are usable only after that call.
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},  {&SpeedButton11, "SpeedButton11", Glyph::Update},
                               {&SpeedButton3, "SpeedButton3", Glyph::Print},  {&SpeedButton4, "SpeedButton4", Glyph::Help},
                               {&SpeedButton2, "SpeedButton2", Glyph::Save},   {&SpeedButton5, "SpeedButton5", Glyph::Open}};
    buttonRow(row, 8, 4);
    // Has to follow buttonRow, because the three members are dereferenced here. Save, Open and
    // Update start disabled.
    for (SpeedButton* b : {SpeedButton2, SpeedButton5, SpeedButton11}) b->setEnabled(false);
    Button8 = button(*this, nullptr, "Button8", 220, 8, 137, "Kabel-Berechnung");
    Button8->setShowHint(true);
    TabbedNotebook1 = make<PageControl>(nullptr, "TabbedNotebook1");
    TabbedNotebook1->setBounds(8, 40, 745, 322);
    // The position of a caption decides which tab function fills the page: "Pegel" is second and
    // so becomes page(1) for createLevelTab. A caption inserted in the middle shifts the pages
    // behind it, and the page numbers in the calls below must then move too.
    const char* const pages[] = {"Länge, Fläche, Volumen", "Pegel", "Frequenz, Laufzeit", "Q, B, f",
                                 "Masse, Temperatur",      "Interpolation", "Musik", "Dateigröße",
                                 "ADC",                    "RMS",            "DMX"};
    int i = 0;
    // The counter is raised before it is used, so the names run from TabSheet1 to TabSheet11 while
    // page() counts from 0. TabSheet2 is therefore page(1).
    for (const char* caption : pages) TabbedNotebook1->addPage("TabSheet" + std::to_string(++i), caption);
    for (TabSheet* page : TabbedNotebook1->pages()) page->setHelpContext(Frame.helpContext());
    Timer1 = make<Timer>(nullptr, "Timer1");
    Timer1->setInterval(100);
    // The timer is created stopped, so it does nothing until other code enables it.
    Timer1->setTimerEnabled(false);
    createLengthTab(TabbedNotebook1->page(0));
    createLevelTab(TabbedNotebook1->page(1));
    createFrequencyTab(TabbedNotebook1->page(2));
    createQTab(TabbedNotebook1->page(3));
    createMassTab(TabbedNotebook1->page(4));
    createInterpolationTab(TabbedNotebook1->page(5));
    createMusicTab(TabbedNotebook1->page(6));
    createFileSizeTab(TabbedNotebook1->page(7));
    createAdcTab(TabbedNotebook1->page(8));
    createRmsTab(TabbedNotebook1->page(9));
    createDmxTab(TabbedNotebook1->page(10));
}

// Makes a label for a calculated value, which a double click copies to the clipboard. Plain
// captions and units use label() instead and lack this.
Label* Tunitcalc::resultLabel(Control* parent, const std::string& name, int left, int top, const std::string& text) {
    Label* l = label(parent, name, left, top, text);
    // The lambda keeps the pointer and reads the caption at the moment of the click. It therefore
    // copies the result shown then, not the text the label was created with.
    l->OnDblClick = [this, l](Control&) { copyToClipboard(l->caption()); };
    return l;
}

// Lays out three converters, for length, area and volume, all by the same scheme: one edit, a
// column of unit buttons and a column of results. Button and result of a unit share the same array
// index, so the lists of names, captions and labels must stay in step.
void Tunitcalc::createLengthTab(Control* page) {
    GroupBox1 = groupBox(*this, page, "GroupBox1", 4, 2, 360, 166);
    Edit1 = numberEdit(*this, GroupBox1, "Edit1", 10, 18, 70, "10");
    Edit2 = numberEdit(*this, GroupBox1, "Edit2", 86, 18, 60, "0");
    // The start unit is cm, where a separate inch value has no use, so the field begins disabled.
    Edit2->setEnabled(false);
    Edit2->setHint("Die optionale Eingabe der Inches zum Foot-Wert");
    // The array index follows the order on screen, not the number in the name: laenge[0] is the
    // control "laenge7" for mil. Code that looks a unit up must use the index.
    const char* const names[] = {"laenge7", "laenge1", "laenge2", "laenge3", "laenge4", "laenge5", "laenge6"};
    const char* const captions[] = {"mil", "mm", "cm", "m", "inch", "foot / inch", "Zoll (Bruch)"};
    const char* const labels[] = {"Label40", "Label1", "Label2", "Label3", "Label4", "Labelftin", "Label39"};
    for (int i = 0; i < 7; ++i) {
        // Index 2 is checked, so the window starts with 10 cm. Row i stands at 44 + 17 * i, which
        // puts the last one at 146 and its lower edge at 163, just inside the box of height 166.
        laenge[i] = radio(*this, GroupBox1, names[i], 10, 44 + 17 * i, 110, captions[i], i == 2);
        // The results stand 2 pixels lower than the buttons, so that the texts of a row line up.
        lengthLabels[i] = resultLabel(GroupBox1, labels[i], 150, 46 + 17 * i);
    }

    GroupBox2 = groupBox(*this, page, "GroupBox2", 4, 170, 360, 124);
    Edit3 = numberEdit(*this, GroupBox2, "Edit3", 10, 16, 70, "50");
    const char* const areas[] = {"mm² (sqmm)", "cm² (sqcm)", "m² (sqm)", "sq. in.", "sq. ft."};
    // The two empty texts are needed although they show nothing, because the loop reads a hint for
    // each of the five units.
    const char* const areaHints[] = {"Quadratmillimeter /square-millimeter", "Quadratzentimeter /square-centimeter",
                                     "Quadratmeter /square-meter", "", ""};
    for (int i = 0; i < 5; ++i) {
        // The names count from 1 and the array from 0, so flaeche[1] is "flaeche2". It is the
        // checked one, which makes the start value 50 cm².
        flaeche[i] = radio(*this, GroupBox2, "flaeche" + std::to_string(i + 1), 10, 40 + 16 * i, 110, areas[i], i == 1);
        flaeche[i]->setHint(areaHints[i]);
    }
    // The first four results are Label5 to Label8. The fifth cannot go on with Label9, which is
    // the first result of the mass tab, and so has a name of its own.
    for (int i = 0; i < 5; ++i)
        areaLabels[i] = resultLabel(GroupBox2, i < 4 ? "Label" + std::to_string(5 + i) : "LabelArea5", 150, 42 + 16 * i);

    GroupBox3 = groupBox(*this, page, "GroupBox3", 370, 2, 362, 292);
    Edit5 = numberEdit(*this, GroupBox3, "Edit5", 10, 18, 70, "10");
    // In the order of calc::VolumeUnit: the nine inputs, then the four shown only.
    const char* const volumes[] = {"volu1", "volu2", "volu3", "volu4", "volu5", "volu6", "volu7",
                                   "volu11", "volu13", "volu8", "volu9", "volu10", "volu12"};
    // Has the same order as the names above. The captions of the last four units are set too,
    // although their buttons stay hidden.
    const char* const volumeCaptions[] = {"cmm (mm³)",     "ccm, cm³, ml",   "l (liter) = dm³", "cu. m (m³)",
                                          "cu. in.",       "cu. ft",         "US dry pint",     "US liqu. pint",
                                          "US gallon",     "US dry quart",   "US peck",         "US liqu. gill",
                                          "US liqu. quart"};
    for (int i = 0; i < 13; ++i) {
        // The first nine units can be chosen as input. The other four still get a button, so that
        // volu has one entry for each unit, but it is hidden, disabled and parked at the first
        // row, where it takes no space.
        const bool input = i < 9;
        // Index 2 is checked, so the tab starts with 10 litres. The ninth button, index 8, stands
        // at 44 + 19 * 8 = 196.
        volu[i] = radio(*this, GroupBox3, volumes[i], 10, input ? 44 + 19 * i : 44, 130, volumeCaptions[i], i == 2);
        volu[i]->setVisible(input);
        volu[i]->setEnabled(input);
    }
    // Results exist for all 13 units, also for those without a visible button. They use the full
    // height of the box, with the last one at 46 + 19 * 12 = 274.
    for (int i = 0; i < 13; ++i)
        volumeLabels[i] =
            resultLabel(GroupBox3, i < 12 ? "Label" + std::to_string(12 + i) : "LabelVolume13", 160, 46 + 19 * i);
}

// Three independent boxes: a level or ratio converter, an audio voltage converter with two load
// resistances, and the relation of effective, peak and peak-to-peak voltage. The arrays again pair
// button and result by index.
void Tunitcalc::createLevelTab(Control* page) {
    GroupBox6 = groupBox(*this, page, "GroupBox6", 4, 2, 236, 180);
    Edit9 = numberEdit(*this, GroupBox6, "Edit9", 10, 18, 70, "90");
    const char* const levels[] = {"dB", "sone", "U/I-Verhältnis", "P-Verhältnis", "Neper"};
    for (int i = 0; i < 5; ++i) {
        Pegel[i] = radio(*this, GroupBox6, "Pegel" + std::to_string(i + 1), 10, 46 + 20 * i, 100, levels[i], i == 0);
        // The names run from Label34 to Label38. Label39 and Label40 are taken by the length tab,
        // so a sixth row would need a different name.
        levelLabels[i] = resultLabel(GroupBox6, "Label" + std::to_string(34 + i), 114, 48 + 20 * i);
    }

    GroupBox10 = groupBox(*this, page, "GroupBox10", 246, 2, 236, 292);
    // With index 0 checked below, the start value is 4 dBu, about 1.23 V.
    Edit14 = numberEdit(*this, GroupBox10, "Edit14", 10, 18, 70, "4");
    const char* const units[] = {"dBu", "mV", "V", "% (dBu)", "dBV", "dBm"};
    for (int i = 0; i < 6; ++i) {
        dBu[i] = radio(*this, GroupBox10, "dBu" + std::to_string(i + 1), 10, 46 + 20 * i, 80, units[i], i == 0);
        LabeldBu[i] = resultLabel(GroupBox10, "LabeldBu" + std::to_string(i + 1), 100, 48 + 20 * i);
    }
    Label54 = label(GroupBox10, "Label54", 10, 182, "an");
    Edit15 = numberEdit(*this, GroupBox10, "Edit15", 36, 178, 56, "600");
    Label55 = label(GroupBox10, "Label55", 98, 182, "Ohm");
    Button5 = button(*this, GroupBox10, "Button5", 140, 178, 21, ">");
    Button6 = button(*this, GroupBox10, "Button6", 140, 206, 21, "<");
    Label56 = label(GroupBox10, "Label56", 10, 210, "an");
    Edit16 = numberEdit(*this, GroupBox10, "Edit16", 36, 206, 56, "50");
    Label57 = label(GroupBox10, "Label57", 98, 210, "Ohm");

    GroupBox11 = groupBox(*this, page, "GroupBox11", 488, 2, 246, 292);
    Label64 = label(GroupBox11, "Label64", 10, 22, "Ueff:");
    Edit17 = numberEdit(*this, GroupBox11, "Edit17", 96, 18, 76, "230");
    Label65 = label(GroupBox11, "Label65", 10, 48, "Us:");
    // Us and Uss start empty because the checked mode lists them as results. The two filled
    // fields, Ueff and the crest factor, are the inputs of that mode.
    Edit18 = numberEdit(*this, GroupBox11, "Edit18", 96, 44, 76, "");
    Label66 = label(GroupBox11, "Label66", 10, 74, "Uss:");
    Edit19 = numberEdit(*this, GroupBox11, "Edit19", 96, 70, 76, "");
    Label67 = label(GroupBox11, "Label67", 10, 100, "Crest-Faktor:");
    // 1.41421 is the square root of 2, the crest factor of a sine wave.
    Edit20 = numberEdit(*this, GroupBox11, "Edit20", 96, 96, 76, "1.41421");
    Button7 = button(*this, GroupBox11, "Button7", 180, 18, 36, "<-^");
    Button4 = button(*this, GroupBox11, "Button4", 180, 96, 56, "Sinus");
    for (Button* b : {Button4, Button7}) b->setShowHint(true);
    // Each text names the two inputs on the left of the arrow and the two results on the right.
    // The index of the checked Volt button thus tells which fields are given, and the texts must
    // stay in the order the calculation expects.
    const char* const modes[] = {"Ueff, Crest-Faktor -> Us, Uss", "Us, Crest-Faktor -> Ueff, Uss",
                                 "Uss, Crest-Faktor -> Ueff, Us", "Ueff, Us -> Uss, Crest-Faktor",
                                 "Ueff, Uss -> Us, Crest-Faktor"};
    for (int i = 0; i < 5; ++i)
        Volt[i] = radio(*this, GroupBox11, "Volt" + std::to_string(i + 1), 10, 134 + 24 * i, 228, modes[i], i == 0);
}

// Holds the conversion between frequency, wavelength and period, the conversion between runtime
// and distance, and the near-field to far-field transition. Each box has its own field for the
// speed of sound, and all three start at 343 m/s, the usual value for air at 20°C.
void Tunitcalc::createFrequencyTab(Control* page) {
    GroupBox8 = groupBox(*this, page, "GroupBox8", 4, 2, 468, 292);
    Edit10 = numberEdit(*this, GroupBox8, "Edit10", 10, 18, 80, "1000");
    const char* const names[] = {"RadioButtonHz", "RadioButtonkHz", "RadioButtonm", "RadioButtoncm",
                                 "RadioButtonmm", "RadioButtons",   "RadioButtonms", "RadioButtonus"};
    // The buttons get empty captions here and are wide enough for a text of 150 pixels. Only the
    // names tell the units apart at this point.
    for (int i = 0; i < 8; ++i)
        frequencyUnits[i] = radio(*this, GroupBox8, names[i], 10, 46 + 19 * i, 150, "", i == 0);
    // Label46 comes last although its number is lower than those of the four before it. The index
    // counts, not the name: 1 to 4 are the wavelengths that get hints below.
    const char* const results[] = {"Label44", "Label45", "Label47", "Label48", "Label49", "Label46"};
    const char* const starts[] = {"f= ", "", "", "", "", ""};
    for (int i = 0; i < 6; ++i) frequencyLabels[i] = resultLabel(GroupBox8, results[i], 170, 48 + 22 * i, starts[i]);
    // Covers exactly the four labels that get a hint text in the next lines. Index 0, the
    // frequency, and index 5 are left out.
    for (int i = 1; i <= 4; ++i) frequencyLabels[i]->setShowHint(true);
    frequencyLabels[1]->setHint("lambda");
    frequencyLabels[2]->setHint("lambda x 1/2");
    frequencyLabels[3]->setHint("lambda x 1/4");
    frequencyLabels[4]->setHint("lambda x 2/3");
    Label43 = label(GroupBox8, "Label43", 10, 210, "vs (m/s) = ");
    Label43->setHint("Schallgeschwindigkeit");
    Edit11 = numberEdit(*this, GroupBox8, "Edit11", 96, 206, 60, "343");
    // The list starts empty and has to be filled before it offers a choice. The same holds for
    // ComboBox2.
    ComboBox1 = comboBox(GroupBox8, "ComboBox1", 170, 206, 170, {});
    Label53 = label(GroupBox8, "Label53", 10, 246, "Temperatur");
    // The last three numbers are the start position, the minimum and the maximum. The bar begins
    // at 20 and runs from -50 to 80, which fits the text "T= 20°C" of Label52, so both must be
    // changed together.
    ScrollBar2 = scrollBar(GroupBox8, "ScrollBar2", 96, 244, 180, 20, -50, 80);
    ScrollBar2->setLargeChange(10);
    ScrollBar2->setShowHint(true);
    Label52 = label(GroupBox8, "Label52", 286, 246, "T= 20°C");
    Label52->setShowHint(true);

    GroupBox9 = groupBox(*this, page, "GroupBox9", 478, 2, 256, 138);
    Edit12 = numberEdit(*this, GroupBox9, "Edit12", 10, 18, 70, "52");
    const char* const runtimes[] = {"µs", "ms", "s", "mm", "cm", "m"};
    // Fills two columns of three, times on the left and distances on the right. Index 4, "cm",
    // gets left 64 and top 44 + 18 * (4 % 3) = 62. Index 1 is checked, so the start value is 52
    // ms.
    for (int i = 0; i < 6; ++i)
        runtime[i] = radio(*this, GroupBox9, "runtime" + std::to_string(i + 1), i < 3 ? 10 : 64, 44 + 18 * (i % 3), 50,
                           runtimes[i], i == 1);
    Label51 = resultLabel(GroupBox9, "Label51", 120, 62, "Ausgabe");
    Label51->setFontStyle(true, false, false);
    Label50 = label(GroupBox9, "Label50", 10, 108, "v (m/s) ");
    Label50->setHint("Schallgeschwindigkeit");
    Edit13 = numberEdit(*this, GroupBox9, "Edit13", 64, 104, 50, "343");
    ComboBox2 = comboBox(GroupBox9, "ComboBox2", 120, 104, 128, {});

    GroupBox12 = groupBox(*this, page, "GroupBox12", 478, 144, 256, 150);
    LabelLA = label(GroupBox12, "LabelLA", 10, 18, "Übergang von Nah- zu Fernfeld (Punktquelle)");
    const char* const wanted[] = {"Abstand (m)", "Höhe (m)", "Frequenz (Hz)"};
    const char* const edits[] = {"Edit21", "Edit22", "Edit23"};
    const char* const defaults[] = {"5.8", "5", "150"};
    // Button i and edit i describe the same quantity, so the index of the checked button also
    // finds the field that is to be calculated.
    for (int i = 0; i < 3; ++i) {
        RadioButtonLA[i] = radio(*this, GroupBox12, "RadioButtonLA" + std::to_string(i + 1), 10, 42 + 26 * i, 120,
                                 wanted[i], i == 0);
        RadioButtonLA[i]->setFontColor(colors::Blue);
        lineArrayEdits[i] = numberEdit(*this, GroupBox12, edits[i], 170, 40 + 26 * i, 70, defaults[i]);
    }
    // The distance is the wanted quantity at the start, so its field is locked and the other two
    // stay open. kLaDistance has to agree with the row order above, where the distance has index
    // 0.
    lineArrayEdits[calc::kLaDistance]->setEnabled(false);
    LabelLA0 = label(GroupBox12, "LabelLA0", 10, 124, "Schallgeschwindigkeit (m/s)");
    Edit24 = numberEdit(*this, GroupBox12, "Edit24", 170, 120, 70, "343");
}

// Describes a band-pass by its lower, centre and upper frequency, bandwidth, Q and one further
// value. These controls sit directly on the page, without a group box.
void Tunitcalc::createQTab(Control* page) {
    Label103 = label(page, "Label103", 10, 6);
    Label103->setFontStyle(true, false, false);
    // Starts at 1 and runs from 1 to 14.
    ScrollBar5 = scrollBar(page, "ScrollBar5", 10, 28, 330, 1, 1, 14);
    LabelQ_Var = label(page, "LabelQ_Var", 10, 52);
    const char* const captions[] = {"LabelQ_f1", "LabelQ_fm", "LabelQ_f2", "LabelQ_B", "LabelQ_Q", "LabelQ_d"};
    const char* const edits[] = {"EditQ_f1", "EditQ_fm", "EditQ_f2", "EditQ_B", "EditQ_Q", "EditQ_d"};
    // The lower and upper frequency hold numbers, while the other four fields start with their
    // symbol as a placeholder. Such a text is not a number, so it must be replaced before anything
    // parses the field.
    const char* const starts[] = {"1000", "fm", "2000", "B", "Q", "d"};
    const char* const units[] = {"LabelQ_Uf1", "LabelQ_Ufm", "LabelQ_Uf2", "LabelQ_UB"};
    for (int i = 0; i < 6; ++i) {
        qCaptions[i] = label(page, captions[i], 10, 84 + 28 * i);
        qEdits[i] = numberEdit(*this, page, edits[i], 200, 80 + 28 * i, 90, starts[i]);
        // Only the three frequencies and the bandwidth have a unit, so qUnits is filled for the
        // indexes 0 to 3. Code that walks over all six rows must not reach for a unit at 4 or 5.
        if (i < 4) {
            qUnits[i] = label(page, units[i], 296, 84 + 28 * i, "Hz");
            qUnits[i]->setFontStyle(false, false, true);
            // The hand cursor marks the unit as something to click.
            qUnits[i]->setCursor(Cursor::Hand);
        }
    }
    LabelQ_oct = resultLabel(page, "LabelQ_oct", 10, 254);
    Image1 = make<Image>(page, "Image1");
    Image1->setBounds(400, 40, 320, 200);
    // The picture has the same 320 by 200 pixels as the bounds of the image. Whoever changes one
    // size should change the other as well.
    auto picture = std::make_shared<Picture>(320, 200);
    calc::drawBandpassPicture(*picture);
    Image1->setPicture(picture);
}

// Two converters side by side. The left one mixes masses (g, kg, oz, lb) and forces (N, daN, kN),
// which are linked only by an acceleration, so it has a field for that as well.
void Tunitcalc::createMassTab(Control* page) {
    GroupBox4 = groupBox(*this, page, "GroupBox4", 4, 2, 360, 292);
    Edit4 = numberEdit(*this, GroupBox4, "Edit4", 10, 18, 70, "2");
    // masse7 stands before masse6 so that daN comes before kN on screen. Index 5 is therefore
    // "masse7" and index 6 "masse6", and the captions, hints and results below follow the index.
    const char* const names[] = {"masse1", "masse2", "masse3", "masse4", "masse5",
                                 "masse7", "masse6", "masse8", "masse9", "masse10"};
    const char* const captions[] = {"g ", "kg", "oz av.", "lb av.", "N", "daN", "kN", "grain (gr)", "Dram (dr)", "Stone"};
    const char* const hints[] = {"Gramm / gramm", "Kilogramm /kilo gramm", "Unze / Ounce", "Pfund / Pound", "Newton",
                                 "Deka-Newton", "Kilo-Newton", "", "", ""};
    const char* const results[] = {"Label9", "Label10", "Label11", "Label58", "Label60",
                                   "Label59", "Label61", "Label62", "Label63", "LabelMass10"};
    for (int i = 0; i < 10; ++i) {
        // Index 1 is checked, so the start value is 2 kg.
        masse[i] = radio(*this, GroupBox4, names[i], 10, 44 + 21 * i, 110, captions[i], i == 1);
        masse[i]->setHint(hints[i]);
    }
    for (int i = 0; i < 10; ++i) massLabels[i] = resultLabel(GroupBox4, results[i], 150, 46 + 21 * i);
    Label68 = label(GroupBox4, "Label68", 150, 262, "1G = ");
    Label68->setFontStyle(false, false, true);
    Label68->setCursor(Cursor::Hand);
    // 9.81 m/s² is the rounded standard gravity. With it, a mass of 2 kg weighs 19.62 N.
    Edit42 = numberEdit(*this, GroupBox4, "Edit42", 186, 258, 56, "9.81");
    Label137 = label(GroupBox4, "Label137", 246, 262, " m/s²");

    GroupBox14 = groupBox(*this, page, "GroupBox14", 370, 2, 362, 292);
    Edit28 = numberEdit(*this, GroupBox14, "Edit28", 10, 18, 70, "25");
    const char* const scales[] = {"°C (Celsius)", "K (Kelvin)", "°F (Fahrenheit)", "°Re (Réaumur)", "°Ra (Rankine)",
                                  "°D (Delisle)"};
    const char* const scaleNames[] = {"Celsius", "Kelvin", "Fahrenheit", "Réaumur", "Rankine", "Delisle"};
    for (int i = 0; i < 6; ++i) {
        RadioTemp[i] = radio(*this, GroupBox14, "RadioTemp" + std::to_string(i + 1), 10, 44 + 24 * i, 130, scales[i],
                             i == 0);
        RadioTemp[i]->setHint(scaleNames[i]);
    }
    // There are eight results but six buttons: the last two scales are shown only and cannot be
    // chosen as input. The first seven labels are Label77 to Label83.
    for (int i = 0; i < 8; ++i)
        temperatureLabels[i] =
            resultLabel(GroupBox14, i < 7 ? "Label" + std::to_string(77 + i) : "LabelTemp8", 170, 46 + 24 * i);
    // These two rows have no button beside them that names the scale, so the hint does it. This
    // "Newton" is the temperature scale, not the unit of force on the left.
    temperatureLabels[6]->setHint("Newton");
    temperatureLabels[7]->setHint("Rømer");
}

// Takes up to four points of a table and a value Xi, and shows the interpolated Yi. A second box
// shows mean values. The controls start in the state for the linear method.
void Tunitcalc::createInterpolationTab(Control* page) {
    GroupBox7 = groupBox(*this, page, "GroupBox7", 4, 2, 420, 292);
    inpol_l = radio(*this, GroupBox7, "inpol_l", 10, 20, 120, "linear", true);
    inpol_q = radio(*this, GroupBox7, "inpol_q", 10, 40, 120, "quadratisch");
    inpol_k = radio(*this, GroupBox7, "inpol_k", 10, 60, 120, "kubisch");
    inpol_log = radio(*this, GroupBox7, "inpol_log", 10, 80, 120, "logarithmisch");
    Editxtab = edit(GroupBox7, "Editxtab", 36, 108, 100, "Tabelle X-Wert");
    Editytab = edit(GroupBox7, "Editytab", 176, 108, 100, "Tabelle Y-Wert");
    // These two edits serve as column headings, so they are locked against typing and cannot take
    // the focus.
    for (Edit* e : {Editxtab, Editytab}) {
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    // The X values ascend, and Xi starts at 20, between the first two. A straight line through
    // (10, 5) and (30, 8) gives 5 + (20 - 10) * 3 / 20 = 6.5 there.
    const char* const xs[] = {"10", "30", "40", "50"};
    const char* const ys[] = {"5", "8", "25", "50"};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const int top = 134 + 26 * i;
        LabelX[i] = label(GroupBox7, "LabelX" + n, 10, top + 4, "X" + n);
        // The joined name is a temporary string that lives until the end of this statement. Its
        // c_str() is thus valid during the call, but the pointer must not be kept beyond it.
        EditX[i] = numberEdit(*this, GroupBox7, ("EditX" + n).c_str(), 36, top, 100, xs[i]);
        LabelY[i] = label(GroupBox7, "LabelY" + n, 150, top + 4, "Y" + n);
        EditY[i] = numberEdit(*this, GroupBox7, ("EditY" + n).c_str(), 176, top, 100, ys[i]);
    }
    Label122 = label(GroupBox7, "Label122", 10, 246, "Xi");
    EditXi = numberEdit(*this, GroupBox7, "EditXi", 36, 242, 100, "20");
    Label42 = label(GroupBox7, "Label42", 146, 246, "==>");
    Label42->setShowHint(true);
    EditYi = edit(GroupBox7, "EditYi", 176, 242, 100, "out");
    // Yi is a result, so the field is read-only, yet it stays enabled.
    EditYi->setReadOnly(true);
    Label135 = label(GroupBox7, "Label135", 282, 246, "Yi");
    Label41 = resultLabel(GroupBox7, "Label41", 176, 270, "=  ");
    Label41->setShowHint(true);
    // Sets the start state for the linear method, which needs two points. It can run only after
    // the loop has made the point fields, and it runs before the CheckBoxX members are created, so
    // it cannot count on those.
    enablePoints(false, false);

    GroupBox20 = groupBox(*this, page, "GroupBox20", 430, 2, 304, 292);
    for (int i = 0; i < 4; ++i) {
        // The first two boxes are checked, matching the two points of the linear method. They are
        // disabled, so at the start they show a state and take no clicks.
        CheckBoxX[i] = checkBox(GroupBox20, "CheckBoxX" + std::to_string(i + 1), 10 + 56 * i, 22, 50,
                                "X" + std::to_string(i + 1), i < 2);
        CheckBoxX[i]->setEnabled(false);
    }
    const char* const means[] = {"Label127", "Label124", "Label123", "Label126", "Label125", "Label128"};
    for (int i = 0; i < 6; ++i) meanLabels[i] = resultLabel(GroupBox20, means[i], 10, 56 + 24 * i);
}

// The left box converts between BPM, beats per second and the beat time, and lists note durations.
// The right box holds the table of notes that belongs to the concert pitch.
void Tunitcalc::createMusicTab(Control* page) {
    GroupBox13 = groupBox(*this, page, "GroupBox13", 4, 2, 360, 292);
    RadioButtonBPM1 = radio(*this, GroupBox13, "RadioButtonBPM1", 10, 22, 130, "BPM", true);
    Edit25 = numberEdit(*this, GroupBox13, "Edit25", 150, 20, 80, "120");
    RadioButtonBPM2 = radio(*this, GroupBox13, "RadioButtonBPM2", 10, 48, 130, "BPS");
    Edit26 = numberEdit(*this, GroupBox13, "Edit26", 150, 46, 80, "");
    RadioButtonBPM3 = radio(*this, GroupBox13, "RadioButtonBPM3", 10, 74, 130, "Taktzeit T (ms)");
    Edit27 = numberEdit(*this, GroupBox13, "Edit27", 150, 72, 80, "");
    // BPM is the checked input, so the other two fields are locked as results. For 120 BPM they
    // stand for 2 beats per second and 500 ms.
    Edit26->setEnabled(false);
    Edit27->setEnabled(false);
    // Fills two columns of four with Label69 to Label76. Index 5 gets left 10 + 170 * 1 = 180, top
    // 108 + 22 * 1 = 130 and the name Label74.
    for (int i = 0; i < 8; ++i)
        noteDurations[i] = resultLabel(GroupBox13, "Label" + std::to_string(69 + i), 10 + 170 * (i / 4),
                                       108 + 22 * (i % 4));
    Button2 = button(*this, GroupBox13, "Button2", 10, 206, 60, "tap");
    Button2->setShowHint(true);
    Image3 = make<Image>(GroupBox13, "Image3");
    Image3->setBounds(78, 206, 21, 21);
    // The stop mark is hidden and the "ok" button below disabled, so before the first tap only the
    // "tap" button is active.
    Image3->setVisible(false);
    Image3->setCursor(Cursor::Hand);
    calc::drawStopMark(Image3->picture());
    SpeedButtonTapok = make<SpeedButton>(GroupBox13, "SpeedButtonTapok");
    SpeedButtonTapok->setBounds(106, 206, 40, 21);
    SpeedButtonTapok->setCaption("ok");
    SpeedButtonTapok->setEnabled(false);
    SpeedButtonTapok->setShowHint(true);
    Label134 = label(GroupBox13, "Label134", 10, 238, "ms / BPM");

    GroupBox15 = groupBox(*this, page, "GroupBox15", 370, 2, 364, 292);
    Label133 = label(GroupBox15, "Label133", 10, 22, "Kammerton a' : (Hz)");
    EditKammerton = numberEdit(*this, GroupBox15, "EditKammerton", 170, 18, 70, "440");
    CheckBox5 = checkBox(GroupBox15, "CheckBox5", 260, 20, 40, "^", true);
    CheckBox5->setShowHint(true);
    StringGrid3 = make<StringGrid>(GroupBox15, "StringGrid3");
    StringGrid3->setBounds(10, 46, 226, 238);
    Image2 = make<Image>(GroupBox15, "Image2");
    Image2->setBounds(248, 50, 99, 61);
    calc::drawKeyboard(Image2->picture());
    StringGrid3->setColCount(4);
    // One row more than there are notes, because row 0 is the fixed heading. The notes therefore
    // fill the rows 1 to kNoteCount.
    StringGrid3->setRowCount(calc::kNoteCount + 1);
    StringGrid3->setFixedCols(0);
    StringGrid3->setFixedRows(1);
    StringGrid3->setDefaultRowHeight(18);
    StringGrid3->setEditable(false);
}

// Relates a voltage to the value of an analogue-to-digital converter, given its resolution, its
// value range and its reference voltages.
void Tunitcalc::createAdcTab(Control* page) {
    // Makes one line of label and edit. The edit goes to the member through the reference
    // parameter and the label is returned, so one call sets both. The label stands 4 pixels lower
    // to line up with the text in the edit.
    const auto row = [&](const char* labelName, const char* caption, Edit*& e, const char* editName, int top,
                         const char* text) {
        Label* l = label(page, labelName, 10, top + 4, caption);
        e = numberEdit(*this, page, editName, 160, top, 100, text);
        return l;
    };
    Label92 = row("Label92", "ADC-Auflösung Bit", adcedit1, "adcedit1", 12, "16");
    Label93 = row("Label93", "Maximalwert ADC", adcedit4, "adcedit4", 40, "255");
    Label102 = row("Label102", "Minimalwert ADC", adcedit8, "adcedit8", 68, "0");
    // The minimum value and, further down, the lower reference start locked at 0.
    adcedit8->setEnabled(false);
    Label94 = row("Label94", "obere Referenz", adcedit3, "adcedit3", 104, "5000");
    Label96 = label(page, "Label96", 266, 108, "mV ");
    Label95 = row("Label95", "untere Referenz", adcedit7, "adcedit7", 132, "0");
    adcedit7->setEnabled(false);
    Label97 = label(page, "Label97", 266, 136, "mV ");
    // The voltage is the chosen input, so adcedit5 stays open while adcedit6 is locked and shows
    // the placeholder "adc", which is not a number.
    ADCRadioButton1 = radio(*this, page, "ADCRadioButton1", 10, 172, 146, "Spannung", true);
    adcedit5 = numberEdit(*this, page, "adcedit5", 160, 170, 100, "1950");
    Label98 = label(page, "Label98", 266, 174, "mV ");
    ADCRadioButton2 = radio(*this, page, "ADCRadioButton2", 10, 200, 146, "ADC-Wert (dezimal)");
    adcedit6 = numberEdit(*this, page, "adcedit6", 160, 198, 100, "adc");
    adcedit6->setEnabled(false);
    Label100 = resultLabel(page, "Label100", 300, 202, " ");
    Label100->setShowHint(true);
    Label99 = resultLabel(page, "Label99", 300, 174, " ");
    Label101 = resultLabel(page, "Label101", 300, 16, " ");
    Gauge1 = make<Gauge>(page, "Gauge1");
    Gauge1->setBounds(10, 236, 400, 20);
    Gauge1->setBackColor(colors::White);
    Gauge1->setForeColor(colors::Blue);
}

// Three boxes: the banks of a DMX set-up with the conversion of an address, the DIP switches made
// by createDipGroup, and a colour mixer with four bars.
void Tunitcalc::createDmxTab(Control* page) {
    GroupBox17 = groupBox(*this, page, "GroupBox17", 4, 2, 354, 292);
    Label113 = label(GroupBox17, "Label113", 10, 18);
    // This bar starts at 16 within 5 to 100, the next one at 192 within 128 to 512. Together they
    // match the first entry of the combo box, "16/192 DMX Mixer".
    ScrollBar12 = scrollBar(GroupBox17, "ScrollBar12", 10, 34, 150, 16, 5, 100);
    ScrollBar12->setLargeChange(8);
    Label114 = label(GroupBox17, "Label114", 10, 56);
    ScrollBar13 = scrollBar(GroupBox17, "ScrollBar13", 10, 72, 150, 192, 128, 512);
    ScrollBar13->setLargeChange(8);
    Label119 = label(GroupBox17, "Label119", 10, 96);
    // No entry is selected, which the -1 says. The DropDown style has an editable text part, so
    // "DMX Setup" can stand there as a prompt without being in the list.
    ComboBox6 = comboBox(GroupBox17, "ComboBox6", 10, 116, 150,
                         {"16/192 DMX Mixer", "16/512 PC Software", "20/512 PC Software", "32/512 PC Software",
                          "40/512 PC Software"},
                         -1, ComboStyle::DropDown);
    ComboBox6->setText("DMX Setup");
    RadioButtonDMX1 = radio(*this, GroupBox17, "RadioButtonDMX1", 10, 150, 150, "Bank, Kanal", true);
    Label116 = label(GroupBox17, "Label116", 10, 176, "Bank:");
    Edit37 = numberEdit(*this, GroupBox17, "Edit37", 90, 172, 60, "1");
    Label117 = label(GroupBox17, "Label117", 10, 202, "Kanal:");
    Edit38 = numberEdit(*this, GroupBox17, "Edit38", 90, 198, 60, "1");
    RadioButtonDMX2 = radio(*this, GroupBox17, "RadioButtonDMX2", 10, 230, 150, "DMX-Adresse");
    Label118 = label(GroupBox17, "Label118", 10, 256, "DMX-Adresse:");
    Edit39 = numberEdit(*this, GroupBox17, "Edit39", 90, 252, 60, "1");
    // Bank and channel are the chosen input, so the address is locked. The start values agree:
    // bank 1, channel 1 is address 1 for any number of channels.
    Edit39->setEnabled(false);
    StringGrid2 = make<StringGrid>(GroupBox17, "StringGrid2");
    StringGrid2->setBounds(166, 16, 182, 268);
    StringGrid2->setColCount(5);
    // Row 0 is the fixed heading. The number of rows is not set here, as it depends on the number
    // of banks.
    StringGrid2->setFixedCols(0);
    StringGrid2->setFixedRows(1);
    StringGrid2->setDefaultRowHeight(18);
    StringGrid2->setEditable(false);
    // One width for each of the five columns. They add up to 166, which leaves 16 of the grid's
    // 182 pixels free at the side.
    const int widths[] = {22, 32, 36, 36, 40};
    for (int c = 0; c < 5; ++c) StringGrid2->setColWidth(c, widths[c]);

    GroupBox19 = groupBox(*this, page, "GroupBox19", 532, 2, 204, 292);
    const char* const bars[] = {"ScrollBar7", "ScrollBar8", "ScrollBar9", "ScrollBar10"};
    // The bars run from 0 to 255, one byte for each colour, and all start at 0. Their labels are
    // Label105 to Label108.
    for (int i = 0; i < 4; ++i) {
        colourLabels[i] = label(GroupBox19, "Label" + std::to_string(105 + i), 10, 18 + 40 * i);
        colourBars[i] = scrollBar(GroupBox19, bars[i], 10, 34 + 40 * i, 150, 0, 0, 255);
        colourBars[i]->setLargeChange(10);
    }
    // Stands at 154, the height of the fourth bar (34 + 40 * 3), and so belongs to that row.
    CheckBox1 = checkBox(GroupBox19, "CheckBox1", 166, 154, 20, "");
    colourLabels[3]->setCursor(Cursor::Hand);
    Label109 = label(GroupBox19, "Label109", 8, 180);
    Label110 = label(GroupBox19, "Label110", 10, 200);
    Label110->setShowHint(true);
    Label110->setCursor(Cursor::Hand);
    Panel2 = make<Panel>(GroupBox19, "Panel2");
    Panel2->setBounds(10, 222, 172, 60);
    // Black fits the start position of the bars, all at 0.
    Panel2->setColor(colors::Black);
    // Gets the page itself as parent. The two boxes here leave the strip from 358 to 532 between
    // them free.
    createDipGroup(page);
}
