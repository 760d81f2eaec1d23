/*
 * Paints a result down the pages of a paged device, and prepares a PDF for the same painting. The
 * PDF export fixes the paper and margins first, then hands its writer to the general print
 * function, which works on whatever paged device it gets. There one page writer gives out vertical
 * room from the top down, to text lines and drawing alike, so the order of the calls is the order
 * on paper. Fonts are measured against the device itself, which keeps text widths and page sizes
 * in the same units.
 */
#include "app/desktop/result_printer.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/drawing_panel.h"
#include "app/drawing/drawing_layout.h"

namespace solvance {
namespace {

constexpr qreal headingPoints = 14;
constexpr qreal textPoints = 9.5;
constexpr qreal labelPoints = 8;
// The drawing takes the page's width, and at most this share of its height.
constexpr qreal drawingShareOfHeight = 0.4;

QString textOf(const std::string& utf8) { return QString::fromStdString(utf8); }

// Lines painted down a page, a new page begun where the next would not fit.
class PageWriter {
 public:
  PageWriter(QPagedPaintDevice& device, QPainter& painter)
      : device_(device), painter_(painter), width_(device.width()), height_(device.height()) {}

  qreal width() const { return width_; }
  qreal height() const { return height_; }

  // Room for `height` below what was painted, on this page or a new one.
  qreal take(qreal height) {
    // At the top of a page nothing is gained by a new one, so a block taller than the page stays
    // here instead of leaving a blank page behind. On a page 1000 high with 980 used, a request
    // for 40 begins a new page and returns 0.
    if (top_ > 0 && top_ + height > height_) {
      device_.newPage();
      top_ = 0;
    }
    const qreal taken = top_;
    top_ += height;
    return taken;
  }

  void line(const QString& text, const QFont& font) {
    painter_.setFont(font);
    const QFontMetricsF metrics(font, &device_);
    const qreal top = take(metrics.lineSpacing());
    // The point given to drawText is on the baseline, hence the ascent added to the line's top.
    painter_.drawText(QPointF(0, top + metrics.ascent()), text);
  }

  void gap(const QFont& font) { take(QFontMetricsF(font, &device_).lineSpacing() / 2); }

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  qreal width_;
  qreal height_;
  qreal top_ = 0;
};

// The monospace font at the print size, smaller where the widest line would
// not fit the page's width.
QFont fittedFont(const QFont& monospace, const std::vector<std::string>& lines,
                 QPaintDevice& device) {
  QFont font = monospace;
  font.setPointSizeF(textPoints);
  const QFontMetricsF metrics(font, &device);
  qreal widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, metrics.horizontalAdvance(textOf(line)));
  }
  // Advance grows in proportion to point size: a widest line of 12000 on a page 9600 wide gives
  // 9.5 * 0.8 = 7.6 points. Lines that fit, or no lines at all, keep the print size.
  if (widest > device.width()) {
    font.setPointSizeF(textPoints * device.width() / widest);
  }
  return font;
}

}  // namespace

bool printResult(QPagedPaintDevice& device, const PrintedResult& result, const QFont& monospace) {
  QPainter painter(&device);
  if (!painter.isActive()) {
    return false;
  }
  painter.setPen(Qt::black);
  PageWriter page(device, painter);

  QFont heading = monospace;
  heading.setFamily(QStringLiteral("DejaVu Sans"));
  heading.setPointSizeF(headingPoints);
  heading.setBold(true);
  page.line(textOf(result.heading), heading);

  // All monospaced lines are measured together, so one font serves them all.
  std::vector<std::string> monospaced = result.report;
  monospaced.push_back(result.given);
  monospaced.insert(monospaced.end(), result.details.begin(), result.details.end());
  const QFont text = fittedFont(monospace, monospaced, device);
  page.line(textOf(result.given), text);
  page.gap(text);
  for (const std::string& line : result.report) {
    page.line(textOf(line), text);
  }

  if (!result.triangles.empty()) {
    QFont labels = monospace;
    labels.setPointSizeF(labelPoints);
    const QFontMetricsF measured(labels, &device);
    // The second limit counts only on tall, narrow pages: 1000 by 2000 gives min(800, 700) = 700.
    const qreal height = std::min(page.height() * drawingShareOfHeight, page.width() * 0.7);
    const PanelSpace space{page.width(), height, 0.0};
    const std::optional<PanelDrawing> drawing = layoutPanelDrawing(
        result.triangles, space,
        {measured.horizontalAdvance(QLatin1Char('M')), measured.ascent(), measured.descent()});
    if (drawing) {
      page.gap(text);
      // As tall as what it draws: the space below it goes to the details.
      const qreal top = page.take(std::min(drawing->bounds().bottom(), height));
      // Without the restore, the details below would be shifted down by the drawing's top as well.
      painter.save();
      painter.translate(0, top);
      paintPanelDrawing(painter, *drawing, Qt::black, labels);
      painter.restore();
    }
  }

  if (!result.details.empty()) {
    page.gap(text);
    for (const std::string& line : result.details) {
      page.line(textOf(line), text);
    }
  }
  return true;
}

QString printedTitle(const PrintedResult& result) {
  QString given = textOf(result.given);
  // Drops the command's name, the first word; a text without a blank is kept whole.
  const qsizetype blank = given.indexOf(QLatin1Char(' '));
  return QStringLiteral("Solvance: ") + (blank < 0 ? given : given.mid(blank + 1));
}

bool exportResultAsPdf(const PrintedResult& result, const QFont& monospace, const QString& path) {
  QPdfWriter pdf(path);
  const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
  // Must come before printing, because the page writer reads the width and height just once, when
  // it is made.
  pdf.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                QPageLayout::Millimeter));
  pdf.setTitle(printedTitle(result));
  pdf.setCreator(QStringLiteral("Solvance"));
  return printResult(pdf, result, monospace);
}

}  // namespace solvance
