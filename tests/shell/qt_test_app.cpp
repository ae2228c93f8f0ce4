/*
 * Pump runs five event-processing passes so chained queued events arrive.
 */
#include "qt_test_app.h"

#include <QCoreApplication>

namespace shelltest {

void Pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace shelltest
