import QtQuick

// What the size lint reports (the numbered lines) and what it lets through.
Rectangle {
    radius: 12
    Text { font.pixelSize: wide ? AppTheme.fontSize.label : 13 }
    Column { spacing: 8; anchors.leftMargin: -4 }
    property real sidePadding: AppTheme.space.large + 2
    // allowed below
    Rectangle { radius: height / 2; anchors.margins: 0 }
    Text { font.pixelSize: AppTheme.gameSize.textSlot * (roomy ? 1 : 0.8); font.letterSpacing: 2 }
    Item { anchors.topMargin: AppTheme.space.base * 2 } // a ratio of a token: 12
}
