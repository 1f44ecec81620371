pragma ComponentBehavior: Bound
import Talvor

PlaceholderPage { title: "Inbox" }
