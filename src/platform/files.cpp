#include "platform/files.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Unicode code points of the bytes 0x80..0x9F in Windows-1252 (0 = unused).
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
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
}  // namespace

fs::path FindNoCase(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  fs::path exact = dir / name;
  if (fs::exists(exact, ec)) return exact;
  const std::string want = Lower(name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(it->path().filename().string()) == want) return it->path();
  }
  return exact;
}

bool ExistsNoCase(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  return fs::exists(FindNoCase(dir, name), ec);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return std::nullopt;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    // A read error of the stream buffer (an unreadable device, say).
    return std::nullopt;
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

std::string Cp1252ToUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0xA0) AppendUtf8(out, kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : U'?');
    else AppendUtf8(out, c);
  }
  return out;
}

std::string Utf8ToCp1252(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int len;
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    else { out += '?'; ++i; continue; }
    if (i + static_cast<std::size_t>(len) > s.size()) { out += '?'; break; }
    bool bad = false;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) { bad = true; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (bad) { out += '?'; ++i; continue; }
    i += static_cast<std::size_t>(len);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] == cp) { mapped = static_cast<char>(0x80 + k); break; }
    out += mapped;
  }
  return out;
}

std::string NumberLine(double v) { return GeneralText(v) + " "; }

std::optional<float> NumberLineValue(std::string_view line) {
  if (!IsNumber(line) || !LeadingNumberIsFinite(line) || LeadingNumberUnderflows(line)) return std::nullopt;
  const double number = LeadingNumber(line);
  const float v = F32(number);
  // Beyond single precision at either end: an infinity, or 0 for a number
  // that is not 0 ("1E-46", "4.9E-324").
  if (!std::isfinite(v) || (v == 0.0f && number != 0.0)) return std::nullopt;
  return v;
}

std::string TextLine(const std::string& text) {
  std::string one_line;
  one_line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      one_line += ' ';
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      one_line += c;
    }
  }
  return Utf8ToCp1252(one_line);
}

namespace {

constexpr const char* kTempMarker = ".tmp";

// The file a save should replace: `path` itself, or the file a chain of
// symbolic links at `path` ends in (which need not exist yet), so that the
// link stays a link. Empty with `err` set when the chain does not end.
fs::path SaveTarget(const fs::path& path, int& err) {
  fs::path p = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) {
      err = ec.value();
      return {};
    }
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  err = ELOOP;
  return {};
}

// Removes the temporary files that earlier saves of `target` left behind
// when their process was killed: "<name>.tmp<pid>" beside it, where no
// process <pid> runs any more (or it is this one).
void RemoveLeftoverTemps(const fs::path& target) {
  if (target.empty()) return;
  const std::string prefix = target.filename().string() + kTempMarker;
  std::error_code ec;
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    const bool gone = pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
    std::error_code rm;
    if (gone && fs::is_regular_file(fs::symlink_status(it->path(), rm))) fs::remove(it->path(), rm);
  }
}

// Flushes the folder's entries, so that a rename in it survives a crash.
int SyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = 0;
  // Some file systems cannot sync a folder; that is no failure of the save.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
  ::close(fd);
  return err;
}

// Whether this user may write the existing file or folder `target` (see
// WriteFileAtomic): false for one without any write permission, whoever
// asks, and for one the system would not let this user write.
bool MayWrite(const fs::path& target, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) return false;
  return true;
}

// The folder a file is saved in ("." for a bare name).
fs::path FolderOf(const fs::path& target) {
  const fs::path dir = target.parent_path();
  return dir.empty() ? fs::path(".") : dir;
}

// The folder named as the cause of a refused save, as a path the user can
// find: the folder of a bare name is the current one.
std::string FolderName(const fs::path& target) {
  const fs::path dir = target.parent_path();
  if (!dir.empty()) return dir.string();
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  return ec ? std::string(".") : here.string();
}

// Whether an error of making a file means the folder may not be written.
bool FolderRefused(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// A save refused by the folder of `target`, which the detail names.
FileWriteResult FolderFailure(const fs::path& target) {
  return FileWriteResult{false, kErrFolderProtected, "cannot save in " + FolderName(target)};
}

FileWriteResult Failure(int err, std::string detail) {
  return FileWriteResult{false, FileErrorOfSystemError(err), std::move(detail)};
}

}  // namespace

std::string FileWriteResult::Describe() const {
  if (ok) return {};
  return ErrorNumberText(cause) + " (" + detail + ")";
}

namespace {

// The file a save of `path` writes and the one it replaces (`replacing`,
// with its state in `old`), or why the save is refused before anything is
// written: a link that leads nowhere, a folder, a write-protected file.
FileWriteResult PlanSave(const fs::path& path, fs::path& target, struct stat& old, bool& replacing) {
  int link_err = 0;
  target = SaveTarget(path, link_err);
  if (target.empty()) {
    return Failure(link_err, "cannot follow the link " + path.string() + ": " + std::strerror(link_err));
  }
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    return Failure(EISDIR, "cannot replace " + target.string() + ": " + std::strerror(EISDIR));
  }
  replacing = exists && S_ISREG(old.st_mode);
  if (replacing && !MayWrite(target, old)) {
    return Failure(EACCES, target.string() + " is write-protected");
  }
  // The save makes its temporary file in the file's folder: a folder that
  // may not be written refuses it, by the same rule as a file.
  struct stat folder{};
  if (::stat(FolderOf(target).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
      !MayWrite(FolderOf(target), folder)) {
    return FolderFailure(target);
  }
  return {};
}

// Why the temporary file of a save could not be made: the folder named
// where the folder refused it.
FileWriteResult CreateFailure(const fs::path& target, const fs::path& tmp, int err) {
  if (FolderRefused(err)) return FolderFailure(target);
  return Failure(err, "cannot create " + tmp.string() + ": " + std::strerror(err));
}

fs::path TempPath(const fs::path& target) {
  fs::path tmp = target;
  tmp += kTempMarker + std::to_string(::getpid());
  return tmp;
}

}  // namespace

FileWriteResult CheckFileWritable(const fs::path& path) {
  fs::path target;
  struct stat old{};
  bool replacing = false;
  if (FileWriteResult planned = PlanSave(path, target, old, replacing); !planned) return planned;
  // The save's temporary file, made and removed at once.
  const fs::path tmp = TempPath(target);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return CreateFailure(target, tmp, errno);
  ::close(fd);
  ::unlink(tmp.c_str());
  return {};
}

void RemoveLeftoverSaves(const fs::path& path) {
  int link_err = 0;
  RemoveLeftoverTemps(SaveTarget(path, link_err));
}

FileWriteResult WriteFileAtomic(const fs::path& path, const std::string& bytes) {
  // A file that is replaced keeps its permissions (and, where allowed, its
  // owner); a new file gets the usual ones.
  fs::path target;
  struct stat old{};
  bool replacing = false;
  if (FileWriteResult planned = PlanSave(path, target, old, replacing); !planned) return planned;
  RemoveLeftoverTemps(target);

  const fs::path tmp = TempPath(target);
  auto fail = [&](const std::string& what, int err) {
    std::error_code ec;
    fs::remove(tmp, ec);
    return Failure(err, what + " " + tmp.string() + ": " + std::strerror(err));
  };

  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, replacing ? 0600 : 0666);
  if (fd < 0) return CreateFailure(target, tmp, errno);
  if (replacing) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Another owner's file: it becomes ours, with its permissions.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
      const int err = errno;
      ::close(fd);
      return fail("cannot set the permissions of", err);
    }
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : EIO;
      ::close(fd);
      return fail("cannot write", err);
    }
    done += static_cast<std::size_t>(n);
  }
  // The data reach the disk before the new file takes the old one's name, so
  // that a crash right after the rename cannot leave an empty file behind.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail("cannot write", err);
  }
  if (::close(fd) != 0) return fail("cannot write", errno);

  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    std::error_code ec;
    fs::remove(tmp, ec);
    return Failure(err, "cannot replace " + target.string() + ": " + std::strerror(err));
  }
  // The new name itself reaches the disk.
  if (const int err = SyncFolder(target.parent_path()); err != 0) {
    return Failure(err, "cannot sync the folder of " + target.string() + ": " + std::strerror(err));
  }
  return {};
}

bool LeReader::Take(std::size_t n) {
  if (Has(n)) return true;
  ok_ = false;
  pos_ = bytes_.size();
  return false;
}

std::int16_t LeReader::I16() {
  if (!Take(2)) return 0;
  std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return static_cast<std::int16_t>(v);
}

std::int32_t LeReader::I32() {
  if (!Take(4)) return 0;
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | bytes_[pos_ + static_cast<std::size_t>(k)];
  pos_ += 4;
  return static_cast<std::int32_t>(v);
}

float LeReader::F32() {
  std::uint32_t v = static_cast<std::uint32_t>(I32());
  float f;
  std::memcpy(&f, &v, sizeof f);
  return f;
}

double LeReader::F64() {
  if (!Take(8)) return 0.0;
  std::uint64_t v = 0;
  for (int k = 7; k >= 0; --k) v = (v << 8) | bytes_[pos_ + static_cast<std::size_t>(k)];
  pos_ += 8;
  double d;
  std::memcpy(&d, &v, sizeof d);
  return d;
}

std::string LeReader::Bytes(std::size_t n) {
  if (!Take(n)) return std::string();
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
  pos_ += n;
  return s;
}

void LeWriter::I16(std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  data_ += static_cast<char>(u & 0xFF);
  data_ += static_cast<char>(u >> 8);
}

void LeWriter::I32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) data_ += static_cast<char>((u >> (8 * k)) & 0xFF);
}

void LeWriter::F32(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  I32(static_cast<std::int32_t>(u));
}

void LeWriter::F64(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  for (int k = 0; k < 8; ++k) data_ += static_cast<char>((u >> (8 * k)) & 0xFF);
}

void LeWriter::Bytes(const std::string& s, std::size_t width, char pad) {
  std::string f = s.substr(0, width);
  f.resize(width, pad);
  data_ += f;
}

}  // namespace platform
