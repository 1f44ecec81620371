pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The heading of a section of a detail page.
Label {
    color: AppTheme.textPrimary
    font.pixelSize: AppTheme.fontSize.sectionHeading
    font.bold: true
    Accessible.role: Accessible.Heading
}
