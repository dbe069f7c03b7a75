/*
 * Reads JSON text in one recursive pass into a tree of values, and escapes strings for writing.
 * One position moves forward through the text: value() looks at the next character and hands over
 * to the reader for that kind, and arrays and objects call value() again for their contents. A
 * false from one of them travels up unchanged, and document() then drops the half-filled tree, so
 * a caller gets a whole document or nothing.
 */
#include "platform/Json.h"

#include <cstdlib>

namespace plat::json {

namespace {

// Bounds the recursion, so deeply nested input fails instead of using up the stack. The outermost
// value has depth 0; one at depth 32 is still read, one at 33 is refused.
constexpr int kMaxDepth = 32;

class Reader {
 public:
  explicit Reader(const std::string& s) : s_(s) {}

  std::optional<Value> document() {
    Value v;
    if (!value(v, 0)) return std::nullopt;
    space();
    // Only white space may follow the value: "1 2" is refused.
    if (i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  bool literal(const char* word) {
    size_t n = 0;
    while (word[n]) ++n;
    // What follows the word is left to the caller: "truex" matches here and fails there, where a
    // comma, a bracket or the end is expected.
    if (s_.compare(i_, n, word) != 0) return false;
    i_ += n;
    return true;
  }

  bool value(Value& v, int depth) {
    if (depth > kMaxDepth) return false;
    space();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '{') return object(v, depth);
    if (c == '[') return array(v, depth);
    if (c == '"') {
      v.kind = Value::Kind::String;
      return string(v.text);
    }
    if (literal("true")) return v.kind = Value::Kind::Bool, v.boolean = true, true;
    if (literal("false")) return v.kind = Value::Kind::Bool, v.boolean = false, true;
    if (literal("null")) return v.kind = Value::Kind::Null, true;
    return number(v);
  }

  bool number(Value& v) {
    const size_t start = i_;
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    // The scan takes any mix of number characters; strtod then judges them. For "1-2" it stops
    // after the 1, short of the end, so the last line answers false.
    while (i_ < s_.size() && ((s_[i_] >= '0' && s_[i_] <= '9') || s_[i_] == '.' || s_[i_] == 'e' ||
                              s_[i_] == 'E' || s_[i_] == '+' || s_[i_] == '-'))
      ++i_;
    if (i_ == start) return false;
    const std::string part = s_.substr(start, i_ - start);
    char* end = nullptr;
    v.number = std::strtod(part.c_str(), &end);
    v.kind = Value::Kind::Number;
    return end == part.c_str() + part.size();
  }

  // 0xE9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
  static void utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool hex4(unsigned& cp) {
    if (i_ + 4 > s_.size()) return false;
    cp = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = s_[i_++];
      cp <<= 4;
      if (h >= '0' && h <= '9')
        cp |= h - '0';
      else if (h >= 'a' && h <= 'f')
        cp |= h - 'a' + 10;
      else if (h >= 'A' && h <= 'F')
        cp |= h - 'A' + 10;
      else
        return false;
    }
    return true;
  }

  bool string(std::string& out) {
    ++i_;  // the opening quote
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned cp = 0;
          if (!hex4(cp)) return false;
          // A high surrogate joins the low one escaped after it: D83D and DE00 give 0x10000 +
          // (0x3D << 10) + 0x200 = 0x1F600. A second escape that is no low surrogate fails the
          // document.
          if (cp >= 0xD800 && cp < 0xDC00 && s_.compare(i_, 2, "\\u") == 0) {
            i_ += 2;
            unsigned low = 0;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xD800 && cp < 0xE000) {
            // A surrogate without a partner becomes the replacement character, as UTF-8 has no
            // form for it.
            cp = 0xFFFD;
          }
          utf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  bool array(Value& v, int depth) {
    v.kind = Value::Kind::Array;
    ++i_;
    space();
    // The empty array is settled before the loop, so "[1,]" fails: after a comma value() must find
    // an item.
    if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
    for (;;) {
      Value item;
      if (!value(item, depth + 1)) return false;
      v.items.push_back(std::move(item));
      space();
      if (i_ >= s_.size()) return false;
      if (s_[i_] == ']') return ++i_, true;
      if (s_[i_++] != ',') return false;
    }
  }

  bool object(Value& v, int depth) {
    v.kind = Value::Kind::Object;
    ++i_;
    space();
    if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
    for (;;) {
      space();
      std::string name;
      if (i_ >= s_.size() || s_[i_] != '"' || !string(name)) return false;
      space();
      if (i_ >= s_.size() || s_[i_++] != ':') return false;
      Value item;
      if (!value(item, depth + 1)) return false;
      // A repeated name keeps its last value.
      v.fields[name] = std::move(item);
      space();
      if (i_ >= s_.size()) return false;
      if (s_[i_] == '}') return ++i_, true;
      if (s_[i_++] != ',') return false;
    }
  }

  const std::string& s_;
  size_t i_ = 0;
};

}  // namespace

const Value& Value::operator[](const std::string& name) const {
  // One shared null stands in for whatever is not there, so lookups can be chained, as in
  // v["a"]["b"], without a test at each step.
  static const Value none;
  if (kind != Kind::Object) return none;
  auto it = fields.find(name);
  return it == fields.end() ? none : it->second;
}

std::optional<double> Value::num() const {
  if (kind != Kind::Number) return std::nullopt;
  return number;
}

std::optional<std::string> Value::str() const {
  if (kind != Kind::String) return std::nullopt;
  return text;
}

std::optional<Value> parse(const std::string& text) { return Reader(text).document(); }

std::string quote(const std::string& s) {
  static const char* kHex = "0123456789abcdef";
  std::string out = "\"";
  for (char c : s) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters where char
    // is signed; they pass through unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (u < 0x20)
      out += std::string("\\u00") + kHex[u >> 4] + kHex[u & 15];
    else
      out += c;
  }
  return out + "\"";
}

}  // namespace plat::json
