#pragma once
// The asset manifest: one line per asset (or per family of assets), read by the
// generator and by the asset tests alike.
//
//   # comment
//   @themes = christmas,circus,neon          (a named list, used as {@themes})
//   <path> <kind> [key=value ...]
//
// A path or value holding blanks is written in double quotes. A path may hold
// brace groups, `{0..71}` (an integer range), `{a,b,c}` / `{0,7..9}` / `{@name}` (a list);
// several groups expand to every combination, and `$1`, `$2`, ... in a value
// stand for the value of the first, second, ... group of that line.
#include <cctype>
#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct ManifestEntry {
    std::string path;  // relative path inside the asset tree
    std::string kind;  // painter, "sound", "font", "skeleton" or "shapes"
    std::map<std::string, std::string> params;
    int line = 0;

    std::string param(const std::string& key, const std::string& fallback = {}) const {
        auto it = params.find(key);
        return it == params.end() ? fallback : it->second;
    }
};

// Pictures go into every size folder; everything else sits at the root.
inline bool isPicture(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
}

namespace detail {

inline std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

inline std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(trim(cur));
    return out;
}

// Splits a line into words; double quotes group blanks, `key="a b"` stays one word.
inline bool tokenize(const std::string& line, std::vector<std::string>& words) {
    std::string cur;
    bool inQuotes = false, any = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
            any = true;
        } else if (!inQuotes && std::isspace(static_cast<unsigned char>(c))) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return !inQuotes;
}

// One brace group's values: "3..5" -> 3,4,5; "a,b" -> a,b; "0,7..9" -> 0,7,8,9; "@name" -> that list.
inline bool groupValues(const std::string& body, const std::map<std::string, std::vector<std::string>>& lists,
                        std::vector<std::string>& values) {
    if (body.size() > 1 && body[0] == '@') {
        auto it = lists.find(body.substr(1));
        if (it == lists.end()) return false;
        values = it->second;
        return true;
    }
    for (const std::string& item : split(body, ',')) {
        auto dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        try {
            int from = std::stoi(item.substr(0, dots));
            int to = std::stoi(item.substr(dots + 2));
            if (to < from || to - from > 100000) return false;
            for (int i = from; i <= to; ++i) values.push_back(std::to_string(i));
        } catch (...) {
            return false;
        }
    }
    return !values.empty();
}

// Expands every brace group of `path`; each result carries its group values in order.
inline bool expandPath(const std::string& path, const std::map<std::string, std::vector<std::string>>& lists,
                       std::vector<std::pair<std::string, std::vector<std::string>>>& out) {
    out.assign(1, {std::string(), {}});
    size_t pos = 0;
    while (pos < path.size()) {
        size_t open = path.find('{', pos);
        std::string literal = path.substr(pos, open == std::string::npos ? std::string::npos : open - pos);
        for (auto& o : out) o.first += literal;
        if (open == std::string::npos) break;
        size_t close = path.find('}', open);
        if (close == std::string::npos) return false;
        std::vector<std::string> values;
        if (!groupValues(path.substr(open + 1, close - open - 1), lists, values)) return false;
        std::vector<std::pair<std::string, std::vector<std::string>>> next;
        for (const auto& o : out) {
            for (const auto& v : values) {
                auto n = o;
                n.first += v;
                n.second.push_back(v);
                next.push_back(std::move(n));
            }
        }
        out = std::move(next);
        pos = close + 1;
    }
    return true;
}

inline std::string substitute(const std::string& value, const std::vector<std::string>& groups) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '$' && i + 1 < value.size() && std::isdigit(static_cast<unsigned char>(value[i + 1]))) {
            size_t n = static_cast<size_t>(value[i + 1] - '1');
            if (n < groups.size()) out += groups[n];
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace detail

// Reads a whole manifest. On a malformed line, stops with `error` set to "line N: why".
inline std::vector<ManifestEntry> readManifest(std::istream& in, std::string& error) {
    std::vector<ManifestEntry> entries;
    std::map<std::string, std::vector<std::string>> lists;
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::vector<ManifestEntry>{};
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = detail::trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '@') {
            auto eq = line.find('=');
            if (eq == std::string::npos) return fail("a list needs '='");
            lists[detail::trim(line.substr(1, eq - 1))] = detail::split(line.substr(eq + 1), ',');
            continue;
        }
        std::vector<std::string> words;
        if (!detail::tokenize(line, words)) return fail("unclosed quote");
        if (words.size() < 2) return fail("a path and a kind are needed");
        std::vector<std::pair<std::string, std::vector<std::string>>> paths;
        if (!detail::expandPath(words[0], lists, paths)) return fail("bad brace group in " + words[0]);
        for (const auto& [path, groups] : paths) {
            ManifestEntry e;
            e.path = path;
            e.kind = words[1];
            e.line = lineNo;
            for (size_t i = 2; i < words.size(); ++i) {
                auto eq = words[i].find('=');
                if (eq == std::string::npos || eq == 0) return fail("expected key=value, got " + words[i]);
                e.params[words[i].substr(0, eq)] = detail::substitute(words[i].substr(eq + 1), groups);
            }
            entries.push_back(std::move(e));
        }
    }
    error.clear();
    return entries;
}

}  // namespace assetgen
