// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tracker {

// Where the rooms are kept: "sqlite:PATH" (a file; a relative path is taken from the Data
// folder) or "postgresql://user[:password]@host[:port]/database", whose host may be a
// percent-encoded socket folder ("%2Frun%2Fpostgresql").
struct DatabaseUrl {
  enum class Kind { kSqlite, kPostgresql };
  Kind kind = Kind::kSqlite;
  std::string path;  // SQLite
  std::string user;
  std::string password;
  std::string host;
  int port = 5432;
  std::string database;

  // The URL with the password left out, for logs.
  std::string Display() const;
};

inline constexpr std::string_view kDefaultDatabaseFile = "tracker.sqlite";

// Nothing, with *error saying why, when the text is no such URL.
std::optional<DatabaseUrl> ParseDatabaseUrl(std::string_view text, std::string* error);

}  // namespace tracker
