#pragma once

#include <windows.h>

#include <string>

#include "app/core/printed_result.h"

namespace solvance {

/// Prints `result` as the document `title` on the printer `dc` (the print
/// dialog's), black on white and on as many pages as it takes: its heading,
/// the command line it was given, the report and the details with the
/// working in the monospace face `face`, and the drawing of its triangles.
/// No line is split across two pages, and the drawing stands whole on one.
/// False when the printer refuses the job.
bool printResult(HDC dc, const PrintedResult& result, const std::wstring& face,
                 const std::wstring& title);

}  // namespace solvance
