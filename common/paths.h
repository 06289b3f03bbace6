// Path handling: separators, joining, case-insensitive look-up of named files.
#pragma once
#include <string>

namespace mv {

// "\" becomes "/" (paths read from files may use either).
std::string ToSlashes(std::string path);

// a + "/" + b, without doubling a separator; b absolute gives b.
std::string JoinPath(const std::string& a, const std::string& b);

// Last component ("dir/name.ext" -> "name.ext"); accepts "\" or "/".
std::string BaseName(const std::string& path);
// Everything before the last separator ("name" -> "", "/x" -> "/").
std::string DirName(const std::string& path);
// Extension of the last component with its dot ("a/b.c.in" -> ".in"), or "".
std::string Extension(const std::string& path);
// Path without the extension of its last component.
std::string StripExtension(const std::string& path);

bool FileExists(const std::string& path);  // any kind of entry
bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);

// The process's current directory ("" when it cannot be read).
std::string CurrentDirectory();

// A file named inside another file: the exact name when it exists, else the
// first entry of its directory whose name matches without case. Separators
// "\" are taken as "/". Gives "" when neither exists.
std::string ResolveCaseInsensitive(const std::string& path);

// ResolveCaseInsensitive, falling back to the path itself (for writing or
// for an error message that names what was asked for).
std::string ResolveOrSame(const std::string& path);

// Case-insensitive comparison of ASCII text.
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string ToUpperAscii(std::string s);
std::string ToLowerAscii(std::string s);

}  // namespace mv
