/*
 * Holds a bilingual table of audio, lighting and car-radio connectors with their uses and pin
 * assignments, and turns it into a catalogue in one language. BuildConnectorCatalogue walks the
 * constant table from rows() and copies the German or English half of each text into types,
 * variants and lines. The two helpers then work on that result: stepConnectorVariant moves a
 * variant index within a type, and connectorTitle makes the heading for the index reached. Indices
 * count from 0 and the "highest" values are last valid indices, not counts. No state is kept
 * between calls apart from the table, so the caller holds the current selection.
 */
#include "circuits/connector_catalogue.h"

#include <utility>

namespace circuits {

namespace {

using Line = std::pair<const char*, const char*>;   // German, English

// One use of a connector. The names point to string literals, so nothing here has to be freed.
struct VariantRow {
    const char* de;
    const char* en;
    // The first line describes the use, the following ones give pins or notes. Seven lines are
    // given for the first twelve types and nine for the last three, which matches the highestLine
    // values 6 and 8 set in BuildConnectorCatalogue.
    std::vector<Line> lines;
};

// One connector with its uses. The position of a row in the table becomes the type index in the
// catalogue, so reordering rows changes what an index held elsewhere refers to.
struct TypeRow {
    const char* de;
    const char* en;
    // Kept apart from the row's position because types can share a picture: both mono jacks use 2
    // and both stereo TRS jacks use 3, so from the second pair of jacks on the two numbers differ.
    int picture;
    std::vector<VariantRow> variants;
};

// An empty line in both languages. It pads a variant to the line count of its type and also
// separates pins from a note, as in the AES/EBU entry.
const Line E{"", ""};
// Where no published assignment exists, the pins are left to the maker's sheet.
const Line kCheck{"Belegung beim Hersteller prüfen", "check the maker's assignment"};

// Shared by the TS and TRS jack entries that have ground on the shaft. The TRRS entries do not use
// it, as their ground is on contact 2, and neither does the jack speaker entry, whose shaft
// carries the minus line.
const Line kShaftGround{"1: (Schaft) Masse", "1: ground (shaft)"};

// The table is a local static, built at the first call and then shared. C++ guarantees that this
// happens once even if several threads call at the same time.
const std::vector<TypeRow>& rows() {
    // Each text is a German and English pair in one place, so both languages have the same types,
    // variants and lines. When adding a variant, pad it with E to the line count of its type.
    static const std::vector<TypeRow> table = {
        {"XLR-3", "XLR-3", 0,
         {{"Mikrofon", "Microphone",
           {{"Mikrofon und Line symmetrisch", "Microphone and line balanced"}, {"1: Masse", "1: ground"},
            {"2: + (normale Phase)", "2: + (hot phase)"}, {"3: - (inverse Phase)", "3: - (cold phase)"}, E, E, E}},
          {"Lautsprecher", "speaker", {{"Lautsprecherleitung", "speaker line"}, kCheck, E, E, E, E, E}},
          {"DMX", "DMX",
           {{"DMX (Lichtsteuerung)", "DMX (light control)"}, {"1: Masse", "1: ground"}, {"2: -", "2: -"},
            {"3: +", "3: +"}, {"einige Geräte vor 2000 2-3 vertauscht", "some devices have pins exchenged pins 2 and 3"},
            {"etabliert, obwohl Norm DMX-5 vorschreibt", "generally used, but DMX standard requests DMX-5"}, E}},
          {"AES/EBU digital audio", "AES/EBU digital audio",
           {{"Digital-Audio symmetrisch, 110 Ohm", "digital audio balanced, 110 ohm"},
            {"1: Masse (Schirm)", "1: ground (shield)"}, {"2: Signal +", "2: signal +"}, {"3: Signal -", "3: signal -"},
            E, {"nach AES3", "acc. to AES3"}, E}},
          {"Pultlicht", "mixer light",
           {{"Schwanenhalslampe am Mischpult", "gooseneck lamp on a mixer"}, kCheck, E, E, E, E, E}}}},
        {"XLR-5", "XLR-5", 1,
         {{"DMX", "DMX",
           {{"DMX (Lichtsteuerung)", "DMX (light control)"}, {"1: Masse", "1: ground"}, {"2: -", "2: -"},
            {"3: +", "3: +"}, {"4: - (zweites Paar)", "4: - (second pair)"}, {"5: + (zweites Paar)", "5: + (second pair)"},
            {"nach DMX512-Norm", "acc. to DMX512 standard"}}}}},
        {"Klinke 6,3mm (1/4\") mono TS", "1/4\"-jack TS (6.3mm)", 2,
         {{"Audio unsymmetrisch", "Audio unbalanced",
           {{"Instrumente und Line", "instruments and line"}, kShaftGround, {"2: (Spitze) Signal", "2: signal (tip)"}, E,
            E, E, E}},
          {"Lautsprecher", "speaker",
           {{"Lautsprecherleitung", "speaker line"}, {"1: (Schaft) -", "1: - (shaft)"}, {"2: (Spitze) +", "2: + (tip)"}, E,
            E, E, E}}}},
        {"Klinke 6,3mm (1/4\") stereo TRS", "1/4\"-jack TRS (6.3mm)", 3,
         {{"Audio symmetrisch", "balanced audio",
           {{"Professioneller Bereich", "PA"}, kShaftGround, {"2: (Ring) - (inverse Phase)", "2: - cold phase (ring)"},
            {"3: (Spitze) +", "3: + hot phase (tip)"}, E, {"heute meist durch XLR-3 ersetzt", "almost replaced by XLR plugs"},
            E}},
          {"Audio insert", "Audio insert",
           {{"Einschleifweg am Mischpult", "insert point of a mixer"}, kShaftGround,
            {"2: (Ring) Rückweg", "2: return (ring)"}, {"3: (Spitze) Hinweg", "3: send (tip)"}, E,
            {"bei einigen Pulten 2 und 3 vertauscht", "some mixers have exchanged pins 2 and 3"}, E}},
          {"Kopfhörer", "headphone",
           {{"Kopfhörer stereo", "headphone stereo"}, kShaftGround, {"2: (Ring) rechter Kanal", "2: right channel (ring)"},
            {"3: (Spitze) linker Kanal", "3: left channel (tip)"}, E, E, E}}}},
        {"Klinke 3,5mm mono TS", "small jack TS (3.5mm)", 2,
         {{"Audio unsymmetrisch", "audio unbalanced",
           {{"Line und Kopfhörer mono", "line and headphone mono"}, kShaftGround, {"2: (Spitze) Signal", "2: signal (tip)"},
            E, E, E, E}},
          {"PC-Mikrofon", "PC microphone",
           {{"Mikrofon mono", "microphone mono"}, kShaftGround, {"2: (Spitze) Mikrofon", "2: microphone (tip)"}, E, E, E,
            E}}}},
        {"Klinke 3,5mm stereo TRS", "small jack TRS (3.5mm)", 3,
         {{"Kopfhörer", "headphone",
           {{"Kopfhörer und Line stereo", "headphone and line stereo"}, kShaftGround,
            {"2: (Ring) rechter Kanal", "2: right channel (ring)"}, {"3: (Spitze) linker Kanal", "3: left channel (tip)"}, E,
            E, E}},
          {"PC-Mikrofon", "PC microphone",
           {{"Mikrofon mit Speisung", "microphone with bias supply"}, kShaftGround,
            {"2: (Ring) Speisespannung", "2: bias supply (ring)"}, {"3: (Spitze) Mikrofon", "3: microphone (tip)"}, E, E,
            E}},
          {"DMX", "DMX", {{"DMX an kleinen Geräten", "DMX on small devices"}, kCheck, E, E, E, E, E}}}},
        {"Klinke 3,5mm stereo TRRS", "small jack TRRS (3.5mm)", 4,
         {{"Kopfhörer am Handy", "headphone on mobile",
           {{"kompatibel zur 3-poligen Klinke", "compatible to 3-pin jack"},
            {"1: Zusatzsignal (Mikrofon, Steuerung)", "1: aux signal (Mic, control)"}, {"2: Masse", "2: ground"},
            {"3: rechter Kanal", "3: + right channel"}, {"4: linker Kanal", "4: + left channel"},
            {"nach CTIA-Standard", "acc. to CTIA standard"},
            {"bei alten Handys (OMTP) 1 und 2 vertauscht", "old phones have exchanged pins 1 and 2"}}},
          {"Headset", "headset",
           {{"Kopfhörer mit Mikrofon", "headphone with microphone"}, {"1: Mikrofon", "1: microphone"},
            {"2: Masse", "2: ground"}, {"3: rechter Kanal", "3: + right channel"}, {"4: linker Kanal", "4: + left channel"},
            {"nach CTIA-Standard", "acc. to CTIA standard"},
            {"bei alten Handys (OMTP) 1 und 2 vertauscht", "old phones have exchanged pins 1 and 2"}}}}},
        {"DIN-5 180°", "DIN-5 180°", 5,
         {{"Heim-Audio", "Home audio",
           {{"Tonband-Anschluss stereo", "tape recorder stereo"}, {"1: Aufnahme links", "1: record left"},
            {"2: Masse", "2: ground"}, {"3: Wiedergabe links", "3: playback left"},
            {"4: Aufnahme rechts", "4: record right"}, {"5: Wiedergabe rechts", "5: playback right"}, E}},
          {"MIDI", "MIDI",
           {{"Standard für Musiksteuerung", "standard for music control"}, {"1: frei", "1: n/c"},
            {"2: Masse", "2: ground"}, {"3: frei", "3: n/c"}, {"4: +5V", "4: +5V"},
            {"5: MIDI-Signal Ein-/Ausgang", "5: MIDI signal input or output"}, E}},
          {"Lichtsteuerung analog", "analog light control",
           {{"0/10 V Steuerspannung", "0/10 V control voltage"}, kCheck, E, E, E, E, E}}}},
        {"DIN-5 360°", "DIN-5 360°", 6,
         {{"Kopfhörer", "headphone", {{"Kopfhörer stereo", "headphone stereo"}, kCheck, E, E, E, E, E}}}},
        {"DIN-3 180°", "DIN-3 180°", 7,
         {{"Heim-Audio alt", "Home audio old",
           {{"Tonband-Anschluss mono", "tape recorder mono"}, {"1: Aufnahme", "1: record"}, {"2: Masse", "2: ground"},
            {"3: Wiedergabe", "3: playback"}, E, E, E}},
          {"Heim-Audio alt Stereo", "Home audio old stereo",
           {{"Line stereo", "line stereo"}, {"1: linker Kanal", "1: left channel"}, {"2: Masse", "2: ground"},
            {"3: rechter Kanal", "3: right channel"}, E, E, E}},
          {"Mikrofon symmetrisch", "Microphone balanced",
           {{"Mikrofon symmetrisch", "microphone balanced"}, kCheck, E, E, E, E, E}}}},
        {"DIN-Lautsprecher", "DIN- loudspeaker", 8,
         {{"DIN-Lautsprecher-Stecker", "DIN loudspeaker plug",
           {{"Lautsprecherleitung", "speaker line"}, {"1: (Rundstift) +", "1: + (round pin)"},
            {"2: (Flachstift) -", "2: - (flat pin)"}, E, E, E, E}}}},
        {"DIN-6-Videostecker", "DIN-6 video-plug", 9,
         {{"DIN-6 Videorecorder", "DIN-6 video-recorder", {{"Video und Audio", "video and audio"}, kCheck, E, E, E, E, E}},
          {"DIN-6 Videokamera", "DIN-6 videocam", {{"Video und Audio", "video and audio"}, kCheck, E, E, E, E, E}}}},
        {"DIN-8-Autoradio-Stecker", "DIN-8 car-radio plug", 10,
         {{"IEC Autoradio line-out", "IEC car-radio line-out",
           {{"Standard 1990er", "standard 1990s"}, {"1: hinten links", "1: rear left"}, {"2: Masse", "2: ground"},
            {"3: vorn links", "3: front left"}, {"4: hinten rechts", "4: rear right"}, {"5: vorn rechts", "5: front right"},
            {"6: frei", "6: n/c"}, {"7: frei", "7: n/c"}, {"8: Schaltplus", "8: remote (switched +)"}}},
          {"Alpine-Autoradio line-out", "Alpine car-radio line-out",
           {{"Line-out des Herstellers", "maker's line-out"}, kCheck, E, E, E, E, E, E, E}},
          {"Clarion-Autoradio line-out", "Clarion car-radio line-out",
           {{"Line-out des Herstellers", "maker's line-out"}, kCheck, E, E, E, E, E, E, E}},
          {"Pioneer-Autoradio line-out", "Pioneer car-radio line-out",
           {{"Line-out des Herstellers", "maker's line-out"}, kCheck, E, E, E, E, E, E, E}},
          {"Panasonic-Autoradio line-out", "Panasonic car-radio line-out",
           {{"Line-out des Herstellers", "maker's line-out"}, kCheck, E, E, E, E, E, E, E}},
          {"Gelhard-Autoradio line-out", "Gelhard car-radio line-out",
           {{"Line-out des Herstellers", "maker's line-out"}, kCheck, E, E, E, E, E, E, E}}}},
        {"ISO-Autoradio-Lautsprecher-Stecker", "ISO car-radio speaker", 11,
         {{"ISO-Autoradio Lautsprecher", "ISO car-radio speaker connector",
           {{"Lautsprecher-Stecker", "speaker plug"}, {"1: hinten rechts +", "1: rear right +"},
            {"2: hinten rechts -", "2: rear right -"}, {"3: vorn rechts +", "3: front right +"},
            {"4: vorn rechts -", "4: front right -"}, {"5: vorn links +", "5: front left +"},
            {"6: vorn links -", "6: front left -"}, {"7: hinten links +", "7: rear left +"},
            {"8: hinten links -", "8: rear left -"}}}}},
        {"ISO-Autoradio-Versorgungsstecker", "ISO car-radio power", 12,
         {{"ISO-Autoradio-Anschluss", "ISO car-radio connector",
           {{"Power-Stecker", "Power plug"},
            {"1: GALA-Eingang (Geschw.signal) oder frei", "1: speed signal (SCV) input or n/c"},
            {"2: Stummschaltung (Eingang) oder frei", "2: muting input or n/c"},
            {"3: Remote-Ausgang oder frei", "3: remote output or n/c"},
            {"4: Dauerplus (KL.30)", "4: permanent power +12V (in)"},
            {"5: Auto-Antennen-Ausgang +12V", "5: antenna output (+12V)"},
            {"6: Lichtplus (Eingang)", "6: light plus (input)"}, {"7: Schaltplus (KL.15)", "7: switched supply (+12V in)"},
            {"8: Masse (KL.31)", "8: power ground"}}}}},
    };
    // The reference stays valid for the rest of the program, so callers can hold references to
    // rows without copying.
    return table;
}

}  // namespace

// Returns a new catalogue with the language already chosen, so a change of language needs another
// call. Type and variant indices keep their meaning across that call because both languages come
// from the same rows.
ConnectorCatalogue BuildConnectorCatalogue(bool english) {
    ConnectorCatalogue catalogue;
    for (std::size_t t = 0; t < rows().size(); ++t) {
        const TypeRow& row = rows()[t];
        // highestVariant is the last index: XLR-3 with five uses gives 4, DIN-5 360° with one
        // gives 0. highestLine depends on the row's position, not on its lines: from index 12, the
        // DIN-8 car-radio plug, there are a heading and eight pins, hence 8. A row inserted before
        // that one shifts the boundary, and the 12 has to move with it.
        ConnectorType type{.name = english ? row.en : row.de,
                           .highestVariant = int(row.variants.size()) - 1,
                           .highestLine = t >= 12 ? 8 : 6,
                           .picture = row.picture,
                           .variants = {}};
        // Variants are appended in table order, so a variant's index in the catalogue equals its
        // index in the row.
        for (const VariantRow& v : row.variants) {
            ConnectorVariant variant{.name = english ? v.en : v.de};
            // Both sizes bound the copy. A variant with seven lines leaves the remaining entries
            // as they were initialised, and lines beyond the catalogue's array would be dropped
            // rather than written past its end.
            for (std::size_t i = 0; i < v.lines.size() && i < variant.lines.size(); ++i)
                variant.lines[i] = english ? v.lines[i].second : v.lines[i].first;
            // The variant is moved because it is not used again; the next pass of the loop makes a
            // new one.
            type.variants.push_back(std::move(variant));
        }
        catalogue.types.push_back(std::move(type));
    }
    // The 15 rows give 14. The size is converted to int before the subtraction, so an empty table
    // would give -1 and not wrap around.
    catalogue.highestType = int(catalogue.types.size()) - 1;
    return catalogue;
}

// Steps by one and stops at the ends without wrapping. With highestVariant 4, Up takes 3 to 4 and
// then stays at 4, while Down stays at 0. An index already above the limit is not pulled back by
// Up, so after a change of type the caller has to start from an index valid for the new one.
int stepConnectorVariant(int variant, int highestVariant, platform::UpDownDirection direction) {
    switch (direction) {
        case platform::UpDownDirection::Down: return variant > 0 ? variant - 1 : variant;
        case platform::UpDownDirection::Up: return variant < highestVariant ? variant + 1 : variant;
        case platform::UpDownDirection::None: break;
    }
    // Reached for None: the selection goes back to the first variant, an index that exists for
    // each type in the table.
    return 0;
}

// Shows the index counted from 1: variant 2 of XLR-3 gives "V: 3 of 5: DMX", or "V: 3 von 5: DMX"
// in German. The variant must lie in 0..highestVariant, since the vector access is unchecked. The
// flag changes just the joining word; the name is in the language the catalogue was built with, so
// both calls need the same flag.
std::string connectorTitle(const ConnectorType& type, int variant, bool english) {
    return "V: " + std::to_string(variant + 1) + (english ? " of " : " von ") + std::to_string(type.highestVariant + 1) +
           ": " + type.variants[std::size_t(variant)].name;
}

}  // namespace circuits
