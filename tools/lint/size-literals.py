#!/usr/bin/python3
"""Lists the sizes the views write as numbers outside the theme files, and fails when there is one.

Views take every text size, corner radius and spacing from AppTheme (fontSize, radius, space and the
games' gameSize), so a screen never writes a size of its own: a number in the value of a property
named for a font's pixel or point size, a radius, a spacing, a margin or a padding is reported.
Allowed: 0, a ratio of another value (`height / 2`, `ResponsiveUtils.padding * 1.5`), and factors
below 2 in a font size (`size * (roomy ? 1 : 0.8)`). Letter and word spacing are the font's tracking,
not the layout's, and sizes of a drawing (an icon's box, a picture's height) are not checked.

    tools/lint/size-literals.py [--count] [SOURCE_DIR]
"""
import pathlib, re, sys

THEME = {"AppTheme.qml", "DarkTheme.qml", "GameColors.qml", "TypeScale.qml", "Radii.qml", "Spacing.qml",
         "GameSizes.qml"}
PROPERTY = re.compile(r"(?<![\w])(?:\w+\.)*(\w*(?:pixelSize|PixelSize|pointSize|PointSize|titleSize|[rR]adius|"
                      r"[sS]pacing|[mM]argins?|[pP]adding)\w*)\s*:\s*")
NUMBER = re.compile(r"(?<![\w.])\d+(?:\.\d+)?(?![\w.])")
TRACKING = {"letterSpacing", "wordSpacing"}


def value_end(line, start):
    """Where a property's value ends on its line: a `;` or an unmatched closing bracket."""
    depth = 0
    for i in range(start, len(line)):
        if line.startswith("//", i):
            return i
        c = line[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif c == ";" and depth == 0:
            return i
    return len(line)


def numbers(name, value):
    font = "ize" in name
    for match in NUMBER.finditer(value):
        text = match.group(0)
        before, after = value[:match.start()].rstrip(), value[match.end():].lstrip()
        if float(text) == 0 or before.endswith(("/", "*")) or after.startswith("*"):
            continue
        if font and (float(text) < 2 or "." in text):
            continue
        yield text


def literals(source):
    for path in sorted((source / "src").rglob("*.qml")):
        if path.name in THEME and path.parent.name == "core":
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if line.lstrip().startswith("//"):
                continue
            pos = 0
            while (match := PROPERTY.search(line, pos)) is not None:
                end = value_end(line, match.end())
                if match.group(1) not in TRACKING:
                    for text in numbers(match.group(1), line[match.end():end]):
                        yield path.relative_to(source), number, match.group(1), text
                pos = max(end, match.end())


def main():
    args = [a for a in sys.argv[1:] if a != "--count"]
    source = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parents[2])
    found = list(literals(source))
    if "--count" in sys.argv:
        print(len(found))
        return 0
    for path, number, name, text in found:
        print(f"{path}:{number}: {name} written as the number {text}: use an AppTheme size token "
              "(fontSize, radius, space, gameSize)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
