import Talvor

PlaceholderPage { title: "Inbox" }
