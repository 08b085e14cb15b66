#pragma once
// The HTTP transfers live in a module of their own, loaded on the first
// transfer: the network library and what it pulls in cost every start of
// the program some milliseconds, and most sessions never go online.

#include <string>

#include "platform/services.h"

class QIODevice;

namespace qtbind {

struct HttpModule {
    /// One GET: the body into `sink` when given, else into the result.
    platform::HttpResult (*transfer)(const std::string& url, QIODevice* sink, const platform::HttpProgress& progress);
};

/// The module's file name, beside the program or where the build put it.
inline constexpr const char* kHttpModuleFile = "libkorvalde_http.so";

}  // namespace qtbind

extern "C" const qtbind::HttpModule* korvalde_http_module();
