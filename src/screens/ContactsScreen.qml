import Talvor

PlaceholderPage { title: "Contacts" }
