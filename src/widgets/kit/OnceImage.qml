pragma ComponentBehavior: Bound
import QtQuick

// A picture a screen shows once (the splash, the login's title): kept by no cache after its screen
// is gone, so it costs no memory for the rest of the session. Decorative unless it has a description.
Image {
    property string description: ""

    cache: false
    fillMode: Image.PreserveAspectFit

    Accessible.role: Accessible.Graphic
    Accessible.name: description
    Accessible.ignored: description === ""
}
