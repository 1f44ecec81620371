import Talvor

PlaceholderPage { title: "Home" }
