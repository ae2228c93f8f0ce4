/*
 * Puts the company block into a row: a label with the ejector emblem drawn at 200 by 140, then a
 * column of word-wrapped labels that takes the rest of the width (stretch 1) and sits centred
 * vertically between two equal stretches.
 */
#include "shell/company_block.h"

#include <QFont>
#include <QVBoxLayout>

#include "shell/decoration.h"
#include "shell/settings.h"

namespace shell {

QLabel* AddCompanyBlock(QHBoxLayout* layout, QWidget* parent) {
  auto* emblem = new QLabel(parent);
  emblem->setPixmap(EjectorEmblem(200, 140));
  emblem->setAlignment(Qt::AlignCenter);
  layout->addWidget(emblem);

  const InstallationSettings& s = Settings();
  auto text = [parent](const std::string& t) {
    auto* label = new QLabel(QString::fromStdString(t), parent);
    label->setWordWrap(true);
    return label;
  };
  auto* texts = new QVBoxLayout;
  texts->addStretch(1);
  auto* heading = new QLabel(QString::fromStdString(s.CompanyHeading), parent);
  QFont big = heading->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  heading->setFont(big);
  texts->addWidget(heading);
  // The third entry of CompanyAddressBlock goes right under the heading; the first and second
  // follow it after a 10-pixel gap.
  texts->addWidget(text(s.CompanyAddressBlock[2]));
  texts->addSpacing(10);
  for (std::size_t i = 0; i < 2; ++i) texts->addWidget(text(s.CompanyAddressBlock[i]));
  texts->addStretch(1);
  layout->addLayout(texts, 1);
  return emblem;
}

}  // namespace shell
