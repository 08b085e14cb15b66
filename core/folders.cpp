/*
 * Works out the folders the program uses and warns about those that the system or the program
 * itself occupies. The folder getters return text ending in '/', so a file name can be appended
 * directly. Set an override of the program folder before anything asks for it, since nothing is
 * cached and each call answers from the present state.
 */
#include "core/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

// A static inside a function is built at first use, so it is ready even for a caller that runs
// during start-up.
std::string& programFolderOverride() {
    static std::string folder;
    return folder;
}

std::string withSlash(std::string folder) {
    // An empty folder turns into "/", the root.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return v ? std::string(v) : std::string();
}

fs::path normalAbsolute(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) p = fs::path(path);
    // Resolves "." and ".." in the text alone, without following links: "/usr/../home/x" becomes
    // "/home/x".
    return p.lexically_normal();
}

/// True when `path` is `folder` or lies below it (compared by path components).
bool isWithin(const fs::path& path, const fs::path& folder) {
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // the empty element a trailing '/' leaves
        // Whole components are compared, so "/usrlocal" is not within "/usr" as a text prefix test
        // would have it.
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

}  // namespace

void SetProgramFolder(const std::string& folder) { programFolderOverride() = folder; }

std::string ProgramFolder() {
    if (!programFolderOverride().empty()) return withSlash(programFolderOverride());
    std::error_code ec;
    // On Linux this link leads to the running executable; when it cannot be read, the current
    // folder serves instead.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return withSlash(fs::current_path(ec).string());
    return withSlash(exe.parent_path().string());
}

std::string programPath(const std::string& relative) {
    std::string r = relative;
    for (char& c : r) {
        if (c == '\\') c = '/';
    }
    return ProgramFolder() + r;
}

std::string DataFolder() {
    return AppSettings.DataFolder.empty() ? UserConfigFolder() : withSlash(AppSettings.DataFolder);
}

std::string TempFolder() {
    const std::string tmp = environment("TMPDIR");
    return withSlash(tmp.empty() ? "/tmp" : tmp);
}

std::string UserConfigFolder() {
    const std::string xdg = environment("XDG_CONFIG_HOME");
    if (!xdg.empty()) return withSlash(xdg) + "korvalde/";
    return withSlash(environment("HOME")) + ".config/korvalde/";
}

bool isProtectedFolder(const std::string& path) {
    if (path.empty()) return false;
    const fs::path p = normalAbsolute(path);
    // True for "/data" and for "/" itself, whose parent is again "/".
    if (p.parent_path() == p.root_path()) return true;  // directly in "/"
    static const char* const kSystemFolders[] = {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32",
                                                 "/etc", "/boot", "/opt", "/dev", "/proc", "/sys", "/run"};
    for (const char* folder : kSystemFolders) {
        if (isWithin(p, fs::path(folder))) return true;
    }
    const fs::path program = normalAbsolute(ProgramFolder());
    // A program lying in "/" is left out, because every absolute path would then count as within
    // its folder.
    return program != program.root_path() && isWithin(p, program);
}

void WarnIfProtectedFolder(const std::string& path) {
    const platform::IniFile ini = SettingsStore();
    const bool suppressed = keys::SuppressFolderWarning.read(ini);
    // Comes before the early return and before isEnglish() picks the text, so the language is read
    // even when no message follows.
    readLanguage(ini);
    if (suppressed || !isProtectedFolder(path)) return;
    platform::showMessage(isEnglish() ? "Folder seems to be a OS protected folder, saving could lead to problems"
                                      : "Möglicher geschützter BS-Ordner, speichern kann zu Problemen führen");
}
