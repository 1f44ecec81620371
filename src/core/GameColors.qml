pragma ComponentBehavior: Bound
import QtQuick

// The games corner's colours (AppTheme.game): ink and leather on old paper, and the signal colours
// of right, wrong and skipped.
QtObject {
    readonly property color ink: "#3E2723"
    readonly property color inkSoft: "#5D4037"
    readonly property color leather: "#8B5A2B"
    readonly property color leatherDark: "#6D4C2F"
    readonly property color gold: "#D4A017"
    // The leaderboard's second and third places, light enough for ink on them.
    readonly property color silver: "#A8A9AD"
    readonly property color bronze: "#CD8C52"
    readonly property color paperEdge: "#D2B48C"
    readonly property color tile: "#FFFFFF"
    // Deep enough for white text on them and for their large text on the paper.
    readonly property color right: "#166534"
    readonly property color wrong: "#991B1B"
    readonly property color skipped: "#92400E"
    readonly property color rightPanel: "#DCFCE7"
    readonly property color wrongPanel: "#FEE2E2"
    readonly property color banner: "#FFF3CD"
    readonly property color bannerInk: "#7A5C00"
    readonly property color badge: "#CC3E2723"
    readonly property color placeholder: "#E8D5B5"
    readonly property color deskFill: "#5A3A22"
    readonly property color ownRow: "#33FF2057"
    // The light plate that a move's message and the leaderboard's rows are drawn on.
    readonly property color plate: "#FFFDF7"
    // The darkest the old-paper picture gets behind text (measured on the page): what text drawn
    // straight on the paper has to read against.
    readonly property color paperShade: "#BBAC8B"

    // The culinary page, the scramble's field and the feedback pill.
    readonly property color parchment: "#F7EBD3"
    readonly property color fieldPaper: "#FFFDF7"
    readonly property color pill: "#D93E2723"
    // The closed book's frame on the desk.
    readonly property color bookFrame: "#22000000"
    readonly property color bookFrameHover: "#33FFFFFF"
    readonly property color bookFrameBorder: "#55D4A017"
    readonly property color hintOutline: "#66000000"
    // The leaderboard's first three places, and the others.
    readonly property color medalGold: "#D4A017"
    readonly property color medalSilver: "#A8A9AD"
    readonly property color medalBronze: "#B87333"
    readonly property color medalNone: "#2E2E2E"

    readonly property string displayFont: "Cinzel"
    // Marcellus with Cinzel's figures (tools/art/figures.py): Marcellus's own 0 and 1 read as O and I.
    readonly property string bodyFont: "Talvor Quest"
}
