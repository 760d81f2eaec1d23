#pragma once

#include <QFont>
#include <QString>

#include "app/core/printed_result.h"

class QPagedPaintDevice;

namespace solvance {

/// Paints `result` on `device` (a printer, a PDF), black on white, on as many
/// pages as it takes: its heading, the command line it was given, the report
/// in `monospace`, the drawing of its triangles, and their details with the
/// working where the window shows it. No line is split across two pages, and
/// the drawing stands whole on one. A line wider than the page makes every
/// line's font smaller, so that the columns stay whole and in line.
/// False when the device cannot be painted on.
bool printResult(QPagedPaintDevice& device, const PrintedResult& result, const QFont& monospace);

/// The title a printed result goes by (a PDF's, a print job's): "Solvance:
/// AB=3 AC=4 BC=5".
QString printedTitle(const PrintedResult& result);

/// Writes `result` as a PDF to `path`, on the paper the locale uses (Letter
/// in the United States and Canada, A4 elsewhere): false when it cannot.
bool exportResultAsPdf(const PrintedResult& result, const QFont& monospace, const QString& path);

}  // namespace solvance
