pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The heading of a section of a detail page.
Label {
    color: AppTheme.textPrimary
    font.pixelSize: ResponsiveUtils.fontSize(20, 22, 24)
    font.bold: true
    Accessible.role: Accessible.Heading
}
