#include "list/walk_count_estimate.h"

#include <QCoreApplication>

#include "estimate/estimate_text.h"
#include "language.h"
#include "list/solve_estimate.h"

namespace kantenfuchs {
namespace {

/// The seconds of a year, leap years included.
constexpr long double YearSeconds = 365.25L * 86400.0L;

/// The decimal separator of the window's language.
char DecimalSeparator() {
  return CurrentLanguage() == TLanguage::English ? '.' : ',';
}

/// The time of `seconds` still to come: as the progress line writes it below two years,
/// beyond in years with two significant digits, as the count.
QString ListingTimeText(long double seconds) {
  if (seconds < 2 * YearSeconds) return TimeLeftText(static_cast<double>(seconds));
  return QCoreApplication::translate("kantenfuchs::WalkCountEstimate", "%1 Jahre")
      .arg(QString::fromStdString(EstimatedCountText(seconds / YearSeconds, DecimalSeparator())));
}

}  // namespace

QString WalkCountText(const TWalkEstimate& estimate, std::uint64_t found, qint64 elapsedMs,
                      bool counting) {
  // Not even an estimate of 0 is a count: a walk every probe missed may still be there,
  // and once one is found the estimate tells nothing.
  if (estimate.Value <= 0) {
    if (found > 0) return {};
    return QCoreApplication::translate("kantenfuchs::WalkCountEstimate", "Anzahl: wohl keine Wege");
  }
  const char separator = DecimalSeparator();
  QString text =
      QCoreApplication::translate("kantenfuchs::WalkCountEstimate", "Anzahl: etwa %1 Wege, ±%2 %")
          .arg(QString::fromStdString(EstimatedCountText(estimate.Value, separator)),
               QString::fromStdString(PercentText(estimate.RelativeUncertainty * 100, separator)));
  if (counting) {
    return text + QLatin1Char('\n') +
           QCoreApplication::translate("kantenfuchs::WalkCountEstimate",
                                       "Die Wege werden gezählt …");
  }
  const auto listed = static_cast<long double>(found);
  if (found == 0 || elapsedMs <= 0 || estimate.Value <= listed) return text;
  // The walks still to come at the rate of those listed so far.
  const long double seconds =
      static_cast<long double>(elapsedMs) / 1000 * (estimate.Value - listed) / listed;
  return text + QLatin1Char('\n') +
         QCoreApplication::translate("kantenfuchs::WalkCountEstimate",
                                     "Bei diesem Tempo noch etwa %1")
             .arg(ListingTimeText(seconds));
}

QString ExactWalkCountText(const QString& count) {
  return QCoreApplication::translate("kantenfuchs::WalkCountEstimate", "Anzahl: %1 Wege (genau)")
      .arg(count);
}

}  // namespace kantenfuchs
