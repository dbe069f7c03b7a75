#pragma once
// Just enough JSON for the online services' requests and answers: a reader
// into a small tree, and the quoting of strings for writing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat::json {

struct Value {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Value> items;
  std::map<std::string, Value> fields;

  // The field, or a null value when this is no object or has no such field.
  const Value& operator[](const std::string& name) const;
  bool isNull() const { return kind == Kind::Null; }
  std::optional<double> num() const;
  std::optional<std::string> str() const;
};

// Reads a whole document; nothing when it is not JSON (or nested too deeply).
std::optional<Value> parse(const std::string& text);
// A string as a JSON string literal, quotes included.
std::string quote(const std::string& s);

}  // namespace plat::json
