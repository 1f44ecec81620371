import QtQuick
import QtTest
import Talvor

// Every pair of colours the views draw text in, against what it is drawn on, reaches WCAG 2's
// 4.5 : 1 (3 : 1 for large text: 24 px, or 18.7 px bold).
TestCase {
    name: "Contrast"

    readonly property DarkTheme dark: AppTheme.darkTheme
    readonly property GameColors game: AppTheme.game

    // The formula written out here, so that a mistake in the theme's own helper cannot hide one in
    // the colours.
    function luminance(value) {
        const c = Qt.lighter(value, 1) // a colour from a name or a colour
        const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }
    function ratio(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_formula() {
        fuzzyCompare(ratio("#FFFFFF", "#000000"), 21, 0.001)
        fuzzyCompare(ratio("#777777", "#FFFFFF"), 4.48, 0.01)
        fuzzyCompare(ratio("#808080", "#1E1E1E"), 4.22, 0.01)
    }

    function test_pairs_data() {
        const surfaces = [["background", dark.background], ["surface", dark.surface],
                          ["cardTop", AppTheme.cardTop], ["cardBottom", AppTheme.cardBottom],
                          ["fieldFill", dark.fieldFill], ["loginFieldFill", AppTheme.loginFieldFill],
                          ["alertSurface", AppTheme.alertSurface]]
        const inks = [["textPrimary", dark.textPrimary], ["textSecondary", dark.textSecondary],
                      ["textTertiary", dark.textTertiary], ["accentText", AppTheme.accentText]]
        const rows = []
        for (const [inkName, ink] of inks)
            for (const [surfaceName, surface] of surfaces)
                rows.push({tag: inkName + " on " + surfaceName, fg: ink, bg: surface, large: false})
        const more = [
            ["accent on background", AppTheme.accent, dark.background, false],
            ["selected tab on the bar", AppTheme.accentText, dark.navigationBar, false],
            ["unselected tab on the bar", dark.navigationUnselected, dark.navigationBar, false],
            ["error on background", dark.error, dark.background, false],
            ["error on surface", dark.error, dark.surface, false],
            ["warning on a card", AppTheme.warning, AppTheme.cardTop, false],
            ["success on a card", AppTheme.success, AppTheme.cardTop, false],
            ["redAccent on a card", AppTheme.redAccent, AppTheme.cardTop, false],
            ["blueAccent on surface", AppTheme.blueAccent, dark.surface, false],
            // The games: ink on the paper, white on leather and on the answers' colours, a move's
            // message on its plate, the banner, the large results on the paper.
            ["ink on the paper", game.ink, game.paperShade, false],
            ["ink on the tile", game.ink, game.tile, false],
            ["ink on the right panel", game.ink, game.rightPanel, false],
            ["ink on the wrong panel", game.ink, game.wrongPanel, false],
            ["white on leather", "#FFFFFF", game.leather, false],
            ["white on dark leather", "#FFFFFF", game.leatherDark, false],
            ["white on soft ink", "#FFFFFF", game.inkSoft, false],
            ["white on a right answer", "#FFFFFF", game.right, false],
            ["white on a wrong answer", "#FFFFFF", game.wrong, false],
            ["right on the plate", game.right, game.plate, false],
            ["wrong on the plate", game.wrong, game.plate, false],
            ["skipped on the plate", game.skipped, game.plate, false],
            ["banner ink on the banner", game.bannerInk, game.banner, false],
            ["gold on ink", game.gold, game.ink, false],
            ["ink on the plate", game.ink, game.plate, false],
            ["ink on the own row", game.ink, game.banner, false],
            ["ink on gold", game.ink, game.gold, false],
            ["ink on silver", game.ink, game.silver, false],
            ["ink on bronze", game.ink, game.bronze, false],
            ["ink on the placeholder", game.ink, game.placeholder, false],
            ["right title on the paper", game.right, game.paperShade, true],
            ["wrong title on the paper", game.wrong, game.paperShade, true],
        ]
        for (const [tag, fg, bg, large] of more)
            rows.push({tag: tag, fg: fg, bg: bg, large: large})
        // Text on a fill takes the theme's choice of ink.
        const fills = [["accent", AppTheme.accent], ["error", dark.error], ["success", AppTheme.success],
                       ["warning", AppTheme.warning], ["callBlue", AppTheme.callBlue],
                       ["buttonBackground", dark.buttonBackground], ["surface", dark.surface]]
        for (const [fillName, fill] of fills)
            rows.push({tag: "text on " + fillName, fg: AppTheme.textOn(fill), bg: fill, large: false})
        return rows
    }

    function test_pairs(data) {
        const needed = data.large ? 3 : 4.5
        const got = ratio(data.fg, data.bg)
        verify(got >= needed, `${data.fg} on ${data.bg}: ${got.toFixed(2)} : 1, below ${needed} : 1`)
    }

    function test_themeHelperAgrees() {
        fuzzyCompare(AppTheme.contrast("#FF2057", "#101010"), ratio("#FF2057", "#101010"), 0.0001)
        compare(AppTheme.textOn("#101010"), AppTheme.inkOnDark)
        compare(AppTheme.textOn("#FFFDF7"), AppTheme.inkOnLight)
    }
}
