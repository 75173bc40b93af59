"""The include-order check on small trees of its own: what it lets pass and
every way an include can go up that it must find."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                                "tools"))
import include_order  # noqa: E402

# A tree that keeps the order: each folder includes its own files and those
# below it, the launcher the list file (peers, one way), the resources a
# launcher header, and everyone system and generated headers.
ORDERED_TREE = {
    "CMakeLists.txt": "",
    "main.cpp": '#include "app/launcher_app.h"\n',
    "resource.h": "#include <windows.h>\n",
    "quenzar.rc": '#include "resource.h"\n#include "launcher/launch_rules.h"\n'
                  '#include "quenzar_version.h"\n',
    "platform/blanks.h": "#include <string_view>\n",
    "framework/cstring.h": '#include "platform/blanks.h"\n#include <windows.h>\n',
    "listfile/list_text.h": '#include "framework/cstring.h"\n',
    "launcher/launch_rules.h": "#define LAUNCH_DEFAULT_VIEWER \"notepad.exe\"\n",
    "launcher/launch_log.cpp": '#include "launcher/launch_log.h"\n#include "listfile/list_text.h"\n',
    "launcher/launch_log.h": '#include "framework/cstring.h"\n',
    "dialog/launcher_dlg.h": '#include "launcher/launch_log.h"\n#include "resource.h"\n',
    "dialog/launcher_dlg.cpp": '#include "dialog/launcher_dlg.h"\n// #include "app/settings.h"\n',
    "app/settings.h": '#include "framework/cstring.h"\n',
    "app/launcher_app.h": '#include "dialog/launcher_dlg.h"\n#include "app/settings.h"\n',
}


def write_tree(root, files):
    for name, text in files.items():
        path = os.path.join(root, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)


class IncludeOrder(unittest.TestCase):
    def check(self, changes):
        """The faults of the ordered tree with these files added or changed."""
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            write_tree(src, {**ORDERED_TREE, **changes})
            return include_order.check(src)

    def test_an_ordered_tree_passes(self):
        self.assertEqual(self.check({}), [])

    def test_every_upward_include_is_named_with_its_file_and_line(self):
        rows = [
            ("the dialog includes the application",
             {"dialog/window_menu.cpp": '#include "dialog/launcher_dlg.h"\n'
                                        '#include "app/settings.h"\n'},
             "src/dialog/window_menu.cpp:2: dialog includes app/settings.h"),
            ("the launcher reads the program's string table",
             {"launcher/resolve.cpp": '#include "resource.h"\n'},
             "src/launcher/resolve.cpp:1: launcher includes resource.h"),
            ("the class library includes the list file",
             {"framework/cfile.h": '  #  include "listfile/list_text.h"\n'},
             "src/framework/cfile.h:1: framework includes listfile/list_text.h"),
            ("spelt from the including file's folder",
             {"platform/shell.cpp": '#include "../framework/cstring.h"\n'},
             "src/platform/shell.cpp:1: platform includes ../framework/cstring.h"),
            ("in angle brackets",
             {"listfile/reader.cpp": "#include <dialog/launcher_dlg.h>\n"},
             "src/listfile/reader.cpp:1: listfile includes dialog/launcher_dlg.h"),
            ("the application includes the entry",
             {"app/launcher_app.cpp": '#include "main.cpp"\n'},
             "src/app/launcher_app.cpp:1: app includes main.cpp"),
        ]
        for label, changes, expected in rows:
            with self.subTest(label):
                faults = self.check(changes)
                self.assertTrue(any(fault.startswith(expected) for fault in faults), faults)

    def test_folders_of_one_level_include_each_other_one_way_only(self):
        faults = self.check({"listfile/list_text.h": '#include "launcher/launch_log.h"\n'})
        self.assertIn("the folders include each other: launcher -> listfile -> launcher",
                      faults)
        self.assertFalse(any("stands above" in fault for fault in faults), faults)

    def test_a_longer_cycle_is_found(self):
        faults = self.check({
            "dialog/launcher_dlg.h": '#include "resource.h"\n',
            "resource.h": '#include "quenzar.rc"\n',
            "quenzar.rc": '#include "dialog/launcher_dlg.h"\n',
        })
        self.assertIn("the folders include each other: "
                      "dialog -> resource.h -> quenzar.rc -> dialog", faults)

    def test_a_folder_without_a_level_is_refused(self):
        faults = self.check({"model/launch_list.h": '#include "framework/cstring.h"\n'})
        self.assertIn("model: stands in no level of the include order", faults)

    def test_the_command_line_names_the_faults_and_ends_with_1(self):
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            write_tree(src, ORDERED_TREE)
            for files, code in [({}, 0),
                                ({"launcher/x.cpp": '#include "dialog/launcher_dlg.h"\n'}, 1)]:
                write_tree(src, files)
                output = io.StringIO()
                with contextlib.redirect_stdout(output):
                    self.assertEqual(include_order.main(["include_order.py", src]), code)
                self.assertEqual("launcher includes dialog" in output.getvalue(), code == 1)


if __name__ == "__main__":
    unittest.main()
