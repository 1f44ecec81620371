pragma ComponentBehavior: Bound
import Talvor

PlaceholderPage { title: "Home" }
