#pragma once
// A text box never narrower than its whole text. A line edit shows a text
// longer than itself scrolled to one end, and the tail of a large figure
// reads as a valid smaller number; this box's least and preferred widths
// follow each text it is given, and the layout (and with it the window)
// makes room. The result boxes of the design and of the tools use it.
#include <QLineEdit>

namespace shell {

class WholeTextBox : public QLineEdit {
 public:
  // `least`: the narrowest the box becomes in a small window; `usual`: the
  // width it asks for while its text fits (0: the line edit's own for each).
  explicit WholeTextBox(QWidget* parent = nullptr, int least = 0, int usual = 0);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

  // The box width that shows the current text whole, in the box's font.
  int WholeTextWidth() const;

 private:
  int least_;
  int usual_;
};

}  // namespace shell
