import Talvor

PlaceholderPage { title: "Map" }
