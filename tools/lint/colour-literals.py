#!/usr/bin/python3
"""Lists the colour literals the views write outside the theme files, and fails when there is one.

Views take every colour from AppTheme (and its darkTheme and game groups), so a screen never writes a
colour of its own: a hex string, a colour name or a Qt.rgba/hsla/hsva call anywhere else is reported.

    tools/lint/colour-literals.py [--count] [SOURCE_DIR]
"""
import pathlib, re, sys

THEME = {"AppTheme.qml", "DarkTheme.qml", "GameColors.qml"}
NAMES = ("white|black|red|green|blue|grey|gray|yellow|orange|purple|pink|brown|cyan|magenta|transparent|"
         "lightgrey|lightgray|darkgrey|darkgray|silver|gold|navy|teal|maroon|olive|lime|aqua|fuchsia")
LITERAL = re.compile(r'"#[0-9A-Fa-f]{3,8}"|"(?:%s)"|\bQt\.(?:rgba|hsla|hsva|rgb|hsl|hsv)\s*\(' % NAMES, re.I)


def literals(source):
    for path in sorted((source / "src").rglob("*.qml")):
        if path.name in THEME and path.parent.name == "core":
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]
            for match in LITERAL.finditer(code):
                yield path.relative_to(source), number, match.group(0)


def main():
    args = [a for a in sys.argv[1:] if a != "--count"]
    source = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parents[2])
    found = list(literals(source))
    if "--count" in sys.argv:
        print(len(found))
        return 0
    for path, number, literal in found:
        print(f"{path}:{number}: colour literal {literal} outside the theme: use an AppTheme token")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
