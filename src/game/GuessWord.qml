pragma ComponentBehavior: Bound
import Talvor

// Not built yet: a page with its title and a way back.
PlaceholderPage {
    title: "Guess the Word"
    showTopBar: true
    showBack: true
}
