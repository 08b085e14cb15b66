#pragma once
// The keys a construction window's configuration reader takes, gathered
// from the same tables it reads them by, so that a file lacking some of
// them (cut in half, cut inside a key, only `key=1`) is told as incomplete
// while what it holds is kept.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/fields.h"
#include "frame/mode_fields.h"
#include "platform/ini_file.h"

namespace construction {

/// The keys of `rows`, in table order.
std::vector<std::string> rowKeys(std::span<const frame::KeyRow> rows);
/// The keys of the fields that a section read takes: those of `set` as
/// `frame::readFields` picks them, or every field's without a set; `config`
/// the configuration keys.
std::vector<std::string> fieldKeys(const frame::Fields& fields, std::optional<frame::FieldSet> set, bool config);
/// Appends `more` to `keys`.
void append(std::vector<std::string>& keys, const std::vector<std::string>& more);
/// One message naming the keys of `keys` that `section` of the file lacks
/// (nothing when it has them all): those values took their defaults.
void tellMissingKeys(const platform::IniFile& ini, const std::string& section, const std::vector<std::string>& keys);

}  // namespace construction
