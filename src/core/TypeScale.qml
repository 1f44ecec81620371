pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The app's text sizes in logical pixels (AppTheme.fontSize), from the smallest print to the largest
// headline; the system's text scale never changes them. A view picks the role its text plays; where
// a text grows on a wide window it takes two roles (`wide ? title : label`) or one of the responsive
// roles at the end, which grow with the window's width class (ResponsiveUtils).
QtObject {
    // The smallest print: the counts beside the ratings' bars, a tag on a phone-width card.
    readonly property int micro: 11
    // Captions and meta lines: times, badges, a field's raised label, the fine print.
    readonly property int caption: 12
    // Secondary lines under a title: places, dates, the offline and outbox lines.
    readonly property int note: 13
    // Running text, buttons and links.
    readonly property int body: 14
    // Text that leads a dense card or a dialog's message: a card's title in a list, a phone number.
    readonly property int bodyLarge: 15
    // Prominent one-line text: names, a field's text, a row's title, a chip's label.
    readonly property int label: 16
    // The title of a row or card with a picture or an icon beside it.
    readonly property int titleSmall: 17
    // Titles of cards and day chips at tablet width, a name on the profile and in a contact row.
    readonly property int title: 18
    // The heading of an empty view.
    readonly property int heading: 20
    // A dialog's title, the event page's title at phone width.
    readonly property int headingLarge: 22
    // A screen's own headline: the schedule's, the Inbox's and the terms' title.
    readonly property int display: 24
    // The event page's and the schedule's titles at tablet width; a rating's average.
    readonly property int displayMedium: 26
    readonly property int displayLarge: 28
    // The initials in a contact's large round portrait.
    readonly property int monogram: 44

    // Responsive roles: phone, tablet and desktop sizes in one.
    // The size of the window's width class. Reading the class here ties a role to the window, so it
    // follows a resize; a ResponsiveUtils.fontSize call is read only once.
    function byWidth(mobile: real, tablet: real, desktop: real): real {
        return ResponsiveUtils.mobile ? mobile : ResponsiveUtils.tablet ? tablet : desktop
    }
    // A section's heading within a screen (the profile's and a guide section's titles).
    readonly property real sectionHeading: byWidth(20, 22, 24)
    // A list screen's own title (the contacts).
    readonly property real screenTitle: byWidth(22, 26, 28)
    // The line above the tourism home's headline.
    readonly property real heroKicker: byWidth(16, 18, 20)
    // The tourism home's headline.
    readonly property real heroHeadline: byWidth(26, 32, 36)
    // A section's heading on the tourism home.
    readonly property real heroSection: byWidth(20, 24, 26)
    // A destination's name over its picture.
    readonly property real heroTitle: byWidth(28, 34, 38)
    // A contact's name under the portrait.
    readonly property real personName: byWidth(26, 30, 32)
}
