#include "shell/program_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace shell {

namespace {

struct FontStandIn {
  const char* windows_name;
  const char* stand_in;
};

// The Windows fonts the windows and printouts name, and the Liberation
// family drawn to the same metrics.
constexpr FontStandIn kStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

bool Installed(const QStringList& families, const char* name) {
  return families.contains(QString::fromLatin1(name), Qt::CaseInsensitive);
}

}  // namespace

EarlyFontConfiguration::EarlyFontConfiguration() : thread_([] { FcInit(); }) {}

// Joining here keeps the destruction of a still-joinable std::thread from ending the program.
EarlyFontConfiguration::~EarlyFontConfiguration() { Wait(); }

void EarlyFontConfiguration::Wait() {
  if (thread_.joinable()) thread_.join();
}

void InstallFontSubstitutes() {
  const QStringList families = QFontDatabase::families();
  for (const FontStandIn& s : kStandIns) {
    const QString name = QString::fromLatin1(s.windows_name);
    // A name that already has a substitute is left as it is, so a second call adds nothing.
    if (!QFont::substitutes(name).isEmpty()) continue;
    if (Installed(families, s.windows_name) || !Installed(families, s.stand_in)) continue;
    QFont::insertSubstitution(name, QString::fromLatin1(s.stand_in));
  }
}

QFont ProgramFont(const char* family, double points, bool bold, bool italic) {
  QFont f(QFont::substitute(QString::fromLatin1(family)));
  f.setPointSizeF(points);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace shell
