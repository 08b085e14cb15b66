#pragma once
// Opening a driver's web links and a window's help page through the
// desktop's URL handler.

#include <string>

#include "core/shared_records.h"

/// True for an http:// or https:// address with a host name (letters,
/// digits, '-', '.', an optional port, or a bracketed IPv6 address) and
/// no blanks, control characters or characters that need quoting.
bool isWebLink(const std::string& link);
/// The link a window's driver button opens: `datalink` when it is not
/// empty, else `manulink`; also the button's hint.
std::string driverLink(const TDriverParams& driver);
/// Opens `driverLink` of the driver. Links come from files anyone can send,
/// so only web addresses (`isWebLink`) are handed to the desktop; anything
/// else is refused with a message. An empty link does nothing. Returns true
/// when the address was handed over.
bool openDriverLink(const TDriverParams& driver = CurrentDriver);

/// A window's place in the help: its anchors on the English page
/// (korvaldehelp.html) and the German page (derorovadodav.udiz), with or
/// without the leading '#'; the PDF description a German user is offered
/// first (empty: none); the help context of the questions.
struct HelpTopic {
    std::string englishAnchor;
    std::string germanAnchor;
    std::string pdf;
    int helpContext = 0;
};

/// The help button: with `AppSettings.UseOnlineHelp` and a help server set
/// in [Options] `OnlineHelpHost`, the page (or, in German after
/// "Online-PDF-Beschreibung anstatt Hilfe öffnen?", the PDF under
/// /download/) on that server, with the anchor; otherwise the local page in
/// `kvlhlp` in the program's folder without an anchor (in German, when the
/// local PDF is installed, after "Offline-PDF-Beschreibung anstatt Hilfe
/// öffnen?" that PDF). When neither exists one message says so and where a
/// help server is set. Returns true when something was opened.
bool openHelpPage(const HelpTopic& topic);
