import Talvor

PlaceholderPage { title: "Settings" }
