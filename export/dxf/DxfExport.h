#pragma once
// The whole model as a DXF R12 drawing: header, tables, blocks, then the
// elements, bend tangents, node labels, node points and supports.

#include <iosfwd>
#include <string>
#include <vector>

class Plant;
class Element;
class SupportBase;

namespace tv {

// What the export walks: both element copies in model order (the coarse copy
// is written; a reducer writes its fine copy, rebuilt with 8 sides for the
// drawing and then with `sideCount` again), and the supports.
struct DxfExportScene {
    std::vector<Element*> coarse;
    std::vector<Element*> fine;
    int sideCount = 36;
    std::vector<SupportBase*> supports;
};

DxfExportScene DxfSceneOf(const Plant& model);

// Writes the drawing. False when the file could not be written, with the
// reason in `error` ("/x/a.dxf: No space left on device"); the target is then
// left as it was (the drawing goes to a temporary file that replaces the
// target only when complete), and a read-only target is not replaced. Bends
// that show their tangent lines stop showing them (the export uses the flag
// for its own pass).
bool WriteDxfFile(const DxfExportScene& scene, const std::string& fileName, double textSize,
                  double extradataSize, double viewHeight, std::string* error = nullptr);
bool WriteDxfFile(const Plant& model, const std::string& fileName, double textSize, double extradataSize,
                  double viewHeight, std::string* error = nullptr);
// The same drawing written to `out` as it goes (standard output). False, with
// the reason in `error`, when the stream failed; what was written stays.
bool WriteDxf(const DxfExportScene& scene, std::ostream& out, double textSize, double extradataSize,
              double viewHeight, std::string* error = nullptr);

// The smallest size measure over the elements other than branch-end points and
// beams; 10000 when there is none.
double DefaultDxfTextSize(const Plant& model);
double DefaultDxfTextSize(const std::vector<Element*>& elements);
// 1.5 x the default text size.
double DefaultDxfExtradataSize(double defaultTextSize);
// The view height of a view fitted to the model: the largest side of the box
// around every element's start and end point; 2 (a view of half size 1) for
// an empty or point-like model.
double FittedDxfViewHeight(const Plant& model);

// ".dxf" appended unless the file name holds ".dxf" in any letter case
// (NameWithExtension).
std::string DxfFileName(const std::string& chosen);

} // namespace tv
