// Direct-contact condensers: the cooling water mixes with the vapour, so
// there is no surface to size. The condenser size is the largest of five
// table look-ups (water flow, two outlet velocities, vapour load, vapour
// inlet), and the size's standard dimensions and connections follow.
#include "design/direct_contact.h"

#include "design/barometric.h"
#include "design/condenser_connections.h"
#include "design/condenser_fault.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"

namespace design {

namespace {

constexpr float kLargestSize = 120;

double WaterVolume(const CondenserWork& w) { return w.GPMUSE / 7.48 / 60.0; }

// Water and condensate leave together.
double OutletVolume(const CondenserWork& w) {
  return (static_cast<double>(w.Lc) / 500.0 + w.GPMUSE) / 7.48 / 60.0;
}

// The nominal pipe size for a volume at a design velocity.
float PipeSizeFor(double flow, float velocity, double minimum) {
  if (!(velocity > 0)) RaiseCondenserFault(kFaultDivisionByZero);
  return properties::SizePipe(CheckedFinite(flow), 0.0, velocity, minimum).Nominal;
}

}  // namespace

void DirectContactWater(CondenserWork& w) {
  const properties::PipeSize inlet =
      properties::SizePipe(CheckedFinite(WaterVolume(w)), w.DIAWI, 8.0, 1.25);
  w.DIAWI = inlet.Nominal;
  w.FPSWI = inlet.Velocity;
  const double outlet = CheckedFinite(OutletVolume(w));
  w.DIAWO = 0;
  if (outlet > 0) {
    const properties::PipeSize pipe = properties::SizePipe(outlet, 0.0, 4.0, 1.25);
    w.DIAWO = pipe.Nominal;
    w.FPSWO = pipe.Velocity;
  }
}

void DirectContactSize(DesignModel& model, platform::RunReporter& messages, CondenserWork& w) {
  const float S1 = BaroSizeByWater(w.GPMUSE);
  const float S2 = PipeSizeFor(w.ACFSout, BaroOutletVelocity(w.Pout, 0), 1.5);
  const float S3 = PipeSizeFor(w.ACFSout, BaroOutletVelocity(w.Pout, 1), 1.5);
  const float load = platform::F32(static_cast<double>(w.MolesIn) * 18.0 + w.Win);
  const float S4 = BaroSizeByVapor(w.Pin, load);
  const float S5 = BaroSizeByInlet(w.DIAVI);

  float size = platform::F32(platform::MaxOf(S1, S2, S3, S4, S5));
  // A demand beyond the water, vapour or inlet table has no size there; the
  // other look-ups would pick a condenser too small for it.
  const bool beyondTable = S1 == 0 || S4 == 0 || S5 == 0;
  // Beyond the tables: size 0, and the run's size notes name the condenser.
  if (beyondTable || size > kLargestSize) {
    size = 0;
    w.SizeLimit = true;
  }
  w.OD = size;

  if (size > 0) {
    const BaroConnections c =
        BarometricDimensions(model, messages, size, w.Slot, {w.DIAVI, w.DIAVO, w.DIAWI, w.DIAWO});
    const ConnectionVelocityResult vi = ConnectionVelocity(w.ACFSin, c.InletV);
    const ConnectionVelocityResult vo = ConnectionVelocity(w.ACFSout, c.OutletV);
    const ConnectionVelocityResult wi = ConnectionVelocity(WaterVolume(w), c.InletW);
    const ConnectionVelocityResult wo = ConnectionVelocity(OutletVolume(w), c.OutletW);
    w.DIAVI = vi.Nominal;
    w.FPSVI = vi.FPS;
    w.DIAVO = vo.Nominal;
    w.FPSVO = vo.FPS;
    w.DIAWI = wi.Nominal;
    w.FPSWI = wi.FPS;
    w.DIAWO = wo.Nominal;
    w.FPSWO = wo.FPS;
  }
}

}  // namespace design
