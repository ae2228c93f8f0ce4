#pragma once
// The company block that the design results window and the
// thermo-compressor results window show: the ejector emblem and, beside it,
// the company heading, the product line and the two address lines from the
// installation settings.
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace shell {

// Adds the emblem and the texts, as children of `parent`, to `layout`.
// Returns the emblem's label.
QLabel* AddCompanyBlock(QHBoxLayout* layout, QWidget* parent);

}  // namespace shell
