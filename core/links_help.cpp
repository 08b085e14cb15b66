/*
 * Decides which addresses may go to the desktop's URL handler and opens driver links and help
 * pages through it. A driver link must pass isWebLink first, which checks the whole text for
 * forbidden characters and then the host through isValidHost. The help button tries the configured
 * server when online help is on, and falls back to the local pages when the server's address is
 * empty or does not pass the same check. Both paths end in open, which reports a failed hand-over
 * to the user in the current language.
 */
#include "core/links_help.h"

#include <filesystem>

#include "core/folders.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "platform/services.h"

namespace {

// Only letters of `s` are lowered, so `prefix` must be given in lower case or it can never match.
bool startsWithIgnoringCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = (s[i] >= 'A' && s[i] <= 'Z') ? char(s[i] - 'A' + 'a') : s[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Takes the part between the scheme and the path. The port is split off together with its ':', so
// an empty `port` means that none was given, while a ':' without digits is still seen and refused.
bool isValidHost(const std::string& authority) {
    std::string host = authority;
    std::string port;
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        // At least two characters must stand between the brackets, as in "[::]", where the closing
        // one is at index 3.
        if (close == std::string::npos || close < 3) return false;
        for (std::size_t i = 1; i < close; ++i) {
            const char c = host[i];
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.')) {
                return false;
            }
        }
        port = host.substr(close + 1);
        // Behind the closing bracket only a port may follow.
        if (!port.empty() && port.front() != ':') return false;
    } else {
        // The first ':' ends the name. A second one would land in `port` and fail the digit test
        // below, so an IPv6 address is accepted only in brackets.
        const std::size_t colon = host.find(':');
        if (colon != std::string::npos) {
            port = host.substr(colon);
            host.erase(colon);
        }
        if (host.empty() || host.front() == '.' || host.front() == '-') return false;
        for (const char c : host) {
            if (!isHostCharacter(c)) return false;
        }
    }
    if (!port.empty()) {
        // The size includes the ':', so this admits one to five digits.
        if (port.size() < 2 || port.size() > 6) return false;
        for (std::size_t i = 1; i < port.size(); ++i) {
            if (port[i] < '0' || port[i] > '9') return false;
        }
    }
    return true;
}

void tell(const std::string& english, const std::string& german) {
    platform::messageDlg(isEnglish() ? english : german, platform::MsgKind::Warning, platform::MsgButtons::Ok);
}

// Takes web addresses as well as local file paths; the callers have checked the target before. The
// result tells whether the handler accepted it, which the public routines pass on.
bool open(const std::string& target) {
    if (platform::services().openUrl(target)) return true;
    tell("Could not open " + target, "Konnte nicht geöffnet werden: " + target);
    return false;
}

bool askPdf(const std::string& question, int helpContext) {
    return platform::messageDlg(question, platform::MsgKind::Confirmation, platform::MsgButtons::YesNo, helpContext) ==
           platform::MsgResult::Yes;
}

std::string anchor(const std::string& a) { return a.empty() || a.front() == '#' ? a : "#" + a; }

/// The help server's address without a trailing '/', "https://" added when it names no scheme.
std::string helpServer() {
    // The value in memory is the default, so it survives when the store has no entry; the result
    // is written back to keep both in step.
    std::string host = SettingsStore().readString(keys::OnlineHelpHost.section, keys::OnlineHelpHost.name, AppSettings.OnlineHelpHost);
    AppSettings.OnlineHelpHost = host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The slashes are gone by now, so a setting made only of them is empty here and gets no
    // scheme. The caller takes an empty result as no server.
    if (!host.empty() && !startsWithIgnoringCase(host, "http://") && !startsWithIgnoringCase(host, "https://")) {
        host = "https://" + host;
    }
    return host;
}

}  // namespace

bool isWebLink(const std::string& link) {
    std::size_t start;
    if (startsWithIgnoringCase(link, "https://")) start = 8;
    else if (startsWithIgnoringCase(link, "http://")) start = 7;
    else return false;
    for (const char ch : link) {
        // Unsigned, so that bytes from 0x80 on do not count as negative and fall under the control
        // character test. Outside the host such bytes are accepted.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
        switch (c) {
        case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
            return false;
        default:
            break;
        }
    }
    // The host ends at the first '/', '?' or '#', or at the end of the link. The search starts
    // behind the scheme, whose own slashes would otherwise be found.
    const std::size_t end = link.find_first_of("/?#", start);
    const std::string authority = link.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.find('@') != std::string::npos) return false;  // no user names in front of the host
    return isValidHost(authority);
}

std::string driverLink(const TDriverParams& driver) {
    return driver.datalink.empty() ? driver.manulink : driver.datalink;
}

bool openDriverLink(const TDriverParams& driver) {
    const std::string link = driverLink(driver);
    if (link.empty()) return false;
    if (!isWebLink(link)) {
        tell("This link is not opened: only web addresses (http:// or https://) are opened.\n" + link,
             "Dieser Link wird nicht geöffnet: nur Web-Adressen (http:// oder https://) werden geöffnet.\n" + link);
        return false;
    }
    return open(link);
}

bool openHelpPage(const HelpTopic& topic) {
    const bool english = isEnglish();
    if (AppSettings.UseOnlineHelp != 0) {
        const std::string server = helpServer();
        const std::string page = english ? "/kvlhlp/korvaldehelp.html" + anchor(topic.englishAnchor)
                                         : "/kvlhlp/derorovadodav.udiz" + anchor(topic.germanAnchor);
        // Without a usable help server the local pages stand in, and no PDF is offered.
        if (!server.empty() && isWebLink(server + page)) {
            // The PDF replaces only the path; the server stays the same and the anchor is dropped
            // with the page.
            std::string target = page;
            if (!english && !topic.pdf.empty() &&
                askPdf("Online-PDF-Beschreibung anstatt Hilfe öffnen?", topic.helpContext)) {
                target = "/download/" + topic.pdf;
            }
            return open(server + target);
        }
    }
    // With an error code, is_regular_file answers false for a path it cannot examine instead of
    // throwing.
    std::error_code ec;
    const std::string page = programPath(english ? "kvlhlp/korvaldehelp.html" : "kvlhlp/derorovadodav.udiz");
    if (!std::filesystem::is_regular_file(page, ec)) {
        tell("The help pages are not installed. A help server can be set in the options, page \"Files\", "
             "\"address of the online help\".",
             "Die Hilfeseiten sind nicht installiert. Ein Hilfe-Server kann in den Optionen eingestellt werden, "
             "Seite \"Dateien\", \"Adresse der Online-Hilfe\".");
        return false;
    }
    // The PDF is offered only when it is installed beside the pages.
    if (!english && !topic.pdf.empty()) {
        const std::string pdf = programPath("kvlhlp/" + topic.pdf);
        if (std::filesystem::is_regular_file(pdf, ec) &&
            askPdf("Offline-PDF-Beschreibung anstatt Hilfe öffnen?", topic.helpContext)) {
            return open(pdf);
        }
    }
    return open(page);
}
