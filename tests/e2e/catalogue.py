"""The app's catalogues as a walk reads them: the English texts (the sources) and what each language
makes of them, so a walk can find a control by the name it has in that language and tell a text of
the English catalogue left showing."""
import os, re
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:n|L?\d)")
# Where a text made of several (a name, then a status) is cut to look at each part.
SEPARATORS = re.compile(r"\s*(?:[,،:;·•\n]|\s[–-]\s)\s*")


def _messages(path):
    """(context, source, [translations]) of every live entry of a .ts file."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
            yield name, message.findtext("source") or "", forms


def _pattern(text):
    """A text with placeholders as a pattern of the whole text, when enough of it is words: "%1 · %2"
    would match anything."""
    if len(re.sub(r"[^A-Za-z]", "", PLACEHOLDER.sub("", text))) < 4:
        return None
    parts = PLACEHOLDER.split(text)
    return re.compile("".join(re.escape(p) if i == len(parts) - 1 else re.escape(p) + r".+?"
                              for i, p in enumerate(parts)) + r"\Z", re.S)


class Catalogue:
    def __init__(self, source_dir, language):
        folder = os.path.join(source_dir, "translations")
        self.language = language
        self.translations = {}  # source -> every text it has in this language
        english = set()
        for _context, source, forms in _messages(os.path.join(folder, f"talvor_{language}.ts")):
            self.translations.setdefault(source, set()).update(f for f in forms if f)
            # A text written the same in both languages ("TALVOR 2025", "Instagram", "%1 · %2") is not a
            # sign of English left showing.
            if source not in forms:
                english.add(source)
        # English's own plural forms ("1 unread", "3 unread") stand for their source.
        plural = {}
        for _context, source, forms in _messages(os.path.join(folder, "talvor_en.ts")):
            if source in english:
                plural.setdefault(source, []).extend(forms)
        self.exact = {t for t in english if not PLACEHOLDER.search(t)}
        self.patterns = []
        for source in sorted(english):
            for text in [source] + plural.get(source, []):
                if PLACEHOLDER.search(text):
                    pattern = _pattern(text)
                    if pattern is not None:
                        self.patterns.append((source, pattern))

    def names(self, source):
        """Every text the source has in this language (several when contexts differ)."""
        found = self.translations.get(source)
        if not found:
            raise KeyError(f"{source!r} has no {self.language} translation in the catalogue")
        return found

    def english_source(self, text, allowed=()):
        """The English source this text still is, or holds as one of its parts, else None."""
        text = text.strip()
        if text in self.exact:
            return text
        for source, pattern in self.patterns:
            if pattern.match(text):
                return source
        for part in SEPARATORS.split(text):
            if part != text and part in self.exact and part not in allowed:
                return part
        return None
