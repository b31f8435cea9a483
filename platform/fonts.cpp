#include "platform/fonts.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace kal::platform {
namespace {

constexpr int kDefaultPixelSize = 16;

QString g_msSansSerif;  // family of the loaded bitmap font, if any

QString FindFontFile(const QString &name) {
  for (const QString &dir : {QStringLiteral("/usr/share/wine/fonts"),
                             QStringLiteral("/usr/share/fonts/truetype/wine"),
                             QStringLiteral("/usr/share/fonts/wine")}) {
    QString path = dir + "/" + name;
    if (QFile::exists(path)) return path;
  }
  QDirIterator it(QStringLiteral("/usr/share/fonts"), {name}, QDir::Files, QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

QString FirstInstalled(const QStringList &families) {
  for (const QString &family : families) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  return families.isEmpty() ? QString() : families.last();
}

}  // namespace

void InstallFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  QString path = FindFontFile(QStringLiteral("ms_sans_serif.ttf"));
  if (!path.isEmpty()) {
    int id = QFontDatabase::addApplicationFont(path);
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) g_msSansSerif = families.first();
  }
  QFont::insertSubstitution(QStringLiteral("Times"), FamilyFor("Times"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), FamilyFor("MS Sans Serif"));
}

QString FamilyFor(const std::string &face) {
  QString name = QString::fromStdString(face);
  if (name.compare(QLatin1String("Times"), Qt::CaseInsensitive) == 0 ||
      name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) {
    return FirstInstalled({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  }
  if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
    if (!g_msSansSerif.isEmpty()) return g_msSansSerif;
    return FirstInstalled({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  }
  if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
    return FirstInstalled({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  }
  if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 ||
      name.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0) {
    return FirstInstalled({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  }
  return QFontDatabase::hasFamily(name) ? name : FirstInstalled({QStringLiteral("DejaVu Sans")});
}

QFont MakeFont(const FontRequest &request) {
  InstallFonts();
  QFont font(FamilyFor(request.face));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setWeight(QFont::Weight(std::clamp(request.weight, 100, 900)));
  font.setItalic(request.italic);
  font.setUnderline(request.underline);
  if (request.height < 0) {
    font.setPixelSize(-request.height);
  } else if (request.height > 0) {
    // A cell height: the largest em size whose ascent plus descent fits.
    int size = request.height;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > request.height) font.setPixelSize(--size);
  } else {
    font.setPixelSize(kDefaultPixelSize);
  }
  return font;
}

QFont MakeFontForScale(const FontRequest &request, double scale) {
  QFont font = MakeFont(request);
  if (scale == 1 || QFontDatabase::isScalable(QFontInfo(font).family())) return font;
  const int cell = QFontMetrics(font).height();
  FontRequest standIn = request;
  standIn.face = FirstInstalled({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}).toStdString();
  standIn.height = cell;
  return MakeFont(standIn);
}

}  // namespace kal::platform
