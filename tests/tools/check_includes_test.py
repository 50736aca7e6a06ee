#!/usr/bin/env python3
"""The include check (tools/check-includes.py) on tiny trees of the real
folder names: each case is a tree and the text its report must hold, or None
when the tree must pass."""
import os
import runpy
import types
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "check-includes.py")
# The script's functions and tables, as if imported (its name is not a module name).
check = types.SimpleNamespace(**runpy.run_path(SCRIPT, run_name="check_includes"))


def inc(path):
    return f'#include "{path}"\n'


# (name, files, what the report must hold or None, list the .cpp files at the top)
CASES = [
    ("downward include passes",
     {"view/V.cpp": inc("model/M.h"), "model/M.h": ""}, None, True),
    ("upward include fails",
     {"model/M.cpp": inc("view/V.h"), "view/V.h": ""},
     "model (core) includes view (view), a higher layer:\n  model/M.cpp includes view/V.h", True),
    ("include from a header counts",
     {"render/R.h": inc("document/D.h"), "document/D.h": ""},
     "render (render) includes document (document)", True),
    ("same layer without a circle passes",
     {"tables/T.cpp": inc("view/V.h"), "view/V.h": inc("widgets/W.h"), "widgets/W.h": ""}, None, True),
    ("circle between two folders of one layer fails",
     {"view/V.h": inc("tables/T.h"), "tables/T.h": inc("view/V.h")},
     "tables -> view closes a circle of folders in the view layer", True),
    ("circle through a third folder fails",
     {"view/V.h": inc("tables/T.h"), "tables/T.h": inc("widgets/W.h"), "widgets/W.h": inc("view/V.h")},
     "widgets -> view closes a circle", True),
    ("a subfolder is a unit of its own",
     {"render/R.cpp": inc("render/scene/S.h"), "render/scene/S.h": "",
      "render/scene/S.cpp": inc("render/R.h"), "render/R.h": ""},
     "render/scene -> render closes a circle", True),
    ("a subfolder takes its parent's layer",
     {"model/tables/R.h": inc("document/D.h"), "document/D.h": ""},
     "model/tables (core) includes document (document)", True),
    ("export's subfolders have layers of their own",
     {"export/dxf/X.cpp": inc("export/image/I.h"), "export/image/I.h": ""},
     "export/dxf (core) includes export/image (commands)", True),
    ("a folder without a layer fails",
     {"export/newthing/N.h": ""}, "export/newthing/ holds sources but has no layer", True),
    ("an unlisted .cpp fails",
     {"model/M.cpp": "", "model/CMakeLists.txt": "target_sources(tarvexv_core PRIVATE\n  Other.cpp)\n"},
     "model/M.cpp is listed by no CMakeLists.txt", False),
    ("a .cpp named only in a comment is unlisted",
     {"model/M.cpp": "", "model/CMakeLists.txt": "# M.cpp\n"}, "model/M.cpp is listed by no", False),
    ("a .cpp listed by its folder passes",
     {"model/M.cpp": "", "model/sub/S.cpp": "",
      "model/CMakeLists.txt": "target_sources(tarvexv_core PRIVATE\n  M.cpp)\nadd_subdirectory(sub)\n",
      "model/sub/CMakeLists.txt": "target_sources(tarvexv_core PRIVATE S.cpp)\n"}, None, False),
    ("a .cpp listed from another folder by its full path passes",
     {"fileio/F.cpp": "", "export/avimodule/A.cpp": "",
      "export/avimodule/CMakeLists.txt": "target_sources(m PRIVATE\n  A.cpp\n  ${PROJECT_SOURCE_DIR}/fileio/F.cpp)\n"},
     None, False),
    ("a .cpp listed by the same name in another folder is unlisted",
     {"model/M.cpp": "", "text/CMakeLists.txt": "target_sources(tarvexv_core PRIVATE M.cpp)\n"},
     "model/M.cpp is listed by no", False),
    ("a system header outside the platform layer fails",
     {"model/M.cpp": "#include <unistd.h>\n"}, "model/M.cpp includes <unistd.h>", True),
    ("a system header in the platform layer passes",
     {"process/P.cpp": "#include <sys/wait.h>\n#include <windows.h>\n"}, None, True),
]


class CheckIncludesTest(unittest.TestCase):
    def run_check(self, files, list_at_top):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            if list_at_top:
                listed = "".join(f"  ${{PROJECT_SOURCE_DIR}}/{p}\n" for p in files if p.endswith(".cpp"))
                with open(os.path.join(root, "CMakeLists.txt"), "w", encoding="utf-8") as f:
                    f.write(f"add_library(all STATIC\n{listed})\n")
            return "".join(check.problems(root))

    def test_cases(self):
        for name, files, expected, list_at_top in CASES:
            with self.subTest(name):
                report = self.run_check(files, list_at_top)
                if expected is None:
                    self.assertEqual(report, "")
                else:
                    self.assertIn(expected, report)

    def test_every_layer_named_in_the_table_exists(self):
        self.assertEqual(set(check.FOLDER_LAYERS.values()) - set(check.LAYER_ORDER), set())


if __name__ == "__main__":
    unittest.main()
