pragma ComponentBehavior: Bound
import Talvor

// Not built yet: a page with its title and a way back.
PlaceholderPage {
    title: "Word Scramble"
    showTopBar: true
    showBack: true
}
