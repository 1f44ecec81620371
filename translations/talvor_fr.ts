<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_TN" sourcelanguage="en">
<context>
    <name>AddContactForm</name>
    <message>
        <source>Name cannot be empty</source>
        <translation>Le nom ne peut pas être vide</translation>
    </message>
</context>
<context>
    <name>AddEventDialog</name>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Event Name</source>
        <translation>Nom de l’événement</translation>
    </message>
    <message>
        <source>e.g., Opening Ceremony</source>
        <translation>ex. : Cérémonie d’ouverture</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Event description...</source>
        <translation>Description de l’événement…</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>e.g., 09:00 - 10:30</source>
        <translation>ex. : 09:00 - 10:30</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>AddEventForm</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Workshop</source>
        <translation>Atelier</translation>
    </message>
    <message>
        <source>Ceremony</source>
        <translation>Cérémonie</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Add New Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>button</comment>
        <extracomment>The dialog&apos;s button that keeps the changes, or that adds the new item.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Day %1 (%2)</source>
        <extracomment>A congress day among the choices: &quot;Day 1 (27 Aug)&quot;.</extracomment>
        <translation>Jour %1 (%2)</translation>
    </message>
    <message>
        <source>Please fill all required fields</source>
        <translation>Veuillez remplir tous les champs obligatoires</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <extracomment>What the outbox names an event waiting to be added: &quot;Event: Opening Ceremony&quot;.</extracomment>
        <translation>Événement : %1</translation>
    </message>
    <message>
        <source>Failed to add event</source>
        <translation>Échec de l’ajout de l’événement</translation>
    </message>
    <message>
        <source>Event added successfully</source>
        <translation>Événement ajouté avec succès</translation>
    </message>
    <message>
        <source>Edit event: %1</source>
        <translation>Modification de l’événement : %1</translation>
    </message>
    <message>
        <source>Failed to save event</source>
        <translation>Échec de l’enregistrement de l’événement</translation>
    </message>
    <message>
        <source>This event is no longer in the schedule; nothing was saved.</source>
        <translation>Cet événement ne figure plus au programme ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Someone else changed this event meanwhile; nothing was saved. The schedule now shows their version: press Save again to replace it.</source>
        <translation>Quelqu’un d’autre a modifié cet événement entre-temps ; rien n’a été enregistré. Le programme affiche désormais sa version : appuyez de nouveau sur Enregistrer pour la remplacer.</translation>
    </message>
    <message>
        <source>Event saved</source>
        <translation>Événement enregistré</translation>
    </message>
</context>
<context>
    <name>AddGuideItemForm</name>
    <message>
        <source>Edit Guide Item</source>
        <translation>Modifier l’élément du guide</translation>
    </message>
    <message>
        <source>Add New Guide Item</source>
        <translation>Ajouter un élément au guide</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>button</comment>
        <extracomment>The dialog&apos;s button that keeps the changes, or that adds the new item.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Please fill all fields</source>
        <translation>Veuillez remplir tous les champs</translation>
    </message>
    <message>
        <source>Guide item: %1</source>
        <translation>Élément du guide : %1</translation>
    </message>
    <message>
        <source>Failed to add item</source>
        <translation>Échec de l’ajout de l’élément</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>Élément ajouté avec succès</translation>
    </message>
    <message>
        <source>Failed to save item</source>
        <translation>Échec de l’enregistrement de l’élément</translation>
    </message>
    <message>
        <source>Item saved successfully</source>
        <translation>Élément enregistré avec succès</translation>
    </message>
    <message>
        <source>This item is no longer in the guide; nothing was saved.</source>
        <translation>Cet élément ne figure plus dans le guide ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Edit guide item: %1</source>
        <translation>Modification de l’élément du guide : %1</translation>
    </message>
    <message>
        <source>Someone else changed this item meanwhile; nothing was saved. Press Save again to replace their version.</source>
        <translation>Quelqu’un d’autre a modifié cet élément entre-temps ; rien n’a été enregistré. Appuyez de nouveau sur Enregistrer pour remplacer sa version.</translation>
    </message>
</context>
<context>
    <name>AddNotificationDialog</name>
    <message>
        <source>Add Notification</source>
        <translation>Ajouter une notification</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button: adds the notification</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>a notification&apos;s title</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>a notification&apos;s text</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>a notification&apos;s kind</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Send at a later time</source>
        <translation>Envoyer plus tard</translation>
    </message>
    <message>
        <source>Send on</source>
        <comment>the congress day a notification is sent</comment>
        <translation>Jour d&apos;envoi</translation>
    </message>
    <message>
        <source>Send at</source>
        <comment>the time a notification is sent</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Congress time (Tunis). Devices show it from that moment.</source>
        <translation>Heure du congrès (Tunis). Les appareils l&apos;affichent à partir de ce moment.</translation>
    </message>
</context>
<context>
    <name>AddNotificationForm</name>
    <message>
        <source>System</source>
        <extracomment>A notification&apos;s type</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>A notification&apos;s type</extracomment>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Event</source>
        <extracomment>A notification&apos;s type</extracomment>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Day %1 (%2)</source>
        <comment>a congress day and its date</comment>
        <translation>Jour %1 (%2)</translation>
    </message>
    <message>
        <source>Enter the time to send it as HH:MM, e.g. 13:50.</source>
        <translation>Saisissez l&apos;heure d&apos;envoi au format HH:MM, p. ex. 13:50.</translation>
    </message>
    <message>
        <source>That moment has passed. Choose a later time, or turn off Send at to send it now.</source>
        <translation>Ce moment est passé. Choisissez une heure ultérieure, ou désactivez l&apos;envoi différé pour envoyer maintenant.</translation>
    </message>
    <message>
        <source>Notification: %1</source>
        <comment>an unsent notification in the list of waiting items</comment>
        <translation>Notification&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppTopBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>AuthService</name>
    <message>
        <source>Failed to fetch users: </source>
        <translation>Impossible de récupérer les utilisateurs : </translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Une erreur s’est produite : </translation>
    </message>
</context>
<context>
    <name>BottomNavBar</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
</context>
<context>
    <name>ComplaintDialog</name>
    <message>
        <source>Submit Complaint</source>
        <translation>Déposer une réclamation</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>button</comment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Complaint Title</source>
        <translation>Objet de la réclamation</translation>
    </message>
    <message>
        <source>Select Type</source>
        <translation>Choisir le type</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>a complaint&apos;s kind</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Describe your complaint in detail...</source>
        <translation>Décrivez votre réclamation…</translation>
    </message>
</context>
<context>
    <name>ComplaintForm</name>
    <message>
        <source>Technical Issue</source>
        <translation>Problème technique</translation>
    </message>
    <message>
        <source>App Bug</source>
        <translation>Bogue de l&apos;application</translation>
    </message>
    <message>
        <source>Content Issue</source>
        <translation>Problème de contenu</translation>
    </message>
    <message>
        <source>User Experience</source>
        <translation>Expérience utilisateur</translation>
    </message>
    <message>
        <source>Accommodation Issue</source>
        <translation>Problème d&apos;hébergement</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>A complaint&apos;s type</extracomment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Please fill in all fields</source>
        <translation>Veuillez remplir tous les champs</translation>
    </message>
    <message>
        <source>Complaint: %1</source>
        <comment>an unsent complaint in the list of waiting items</comment>
        <translation>Réclamation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Complaint submitted successfully!</source>
        <translation>Réclamation envoyée avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to submit complaint</source>
        <translation>Échec de l&apos;envoi de la réclamation</translation>
    </message>
</context>
<context>
    <name>CongressTime</name>
    <message>
        <source>Day %1</source>
        <extracomment>A congress day as the programme names it: &quot;Day 2&quot;.</extracomment>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <extracomment>A congress day and a time as the programme names them: &quot;Day 2, 09:00 - 10:30&quot;.</extracomment>
        <translation>Jour %1, %2</translation>
    </message>
</context>
<context>
    <name>ContactDetailLine</name>
    <message>
        <source>%1: %2</source>
        <comment>a contact&apos;s detail: what it is, then its value</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ContactDetailsPage</name>
    <message>
        <source>Contact Details</source>
        <translation>Détails du contact</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>a contact&apos;s role in the committee</comment>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>button: phones the contact</comment>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Copier le numéro</translation>
    </message>
</context>
<context>
    <name>ContactDetailsPageState</name>
    <message>
        <source>Phone number copied for messaging</source>
        <translation>Numéro copié pour l&apos;envoi d&apos;un message</translation>
    </message>
</context>
<context>
    <name>ContactPhoneLine</name>
    <message>
        <source>Call %1</source>
        <comment>%1 is a phone number</comment>
        <translation>Appeler le %1</translation>
    </message>
</context>
<context>
    <name>ContactRow</name>
    <message>
        <source>Remove from favorites: %1</source>
        <translation>Retirer des favoris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add to favorites: %1</source>
        <translation>Ajouter aux favoris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>%1 is a contact&apos;s name</comment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button: deletes the contact</comment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ContactsDirectory</name>
    <message>
        <source>Chair</source>
        <translation>Présidente</translation>
    </message>
    <message>
        <source>Vice chair</source>
        <translation>Vice-président</translation>
    </message>
    <message>
        <source>General Secretary</source>
        <translation>Secrétaire générale</translation>
    </message>
    <message>
        <source>Administrative Affairs Manager</source>
        <translation>Responsable des affaires administratives</translation>
    </message>
    <message>
        <source>Ceremonies Manager</source>
        <translation>Responsable des cérémonies</translation>
    </message>
    <message>
        <source>Technical Manager</source>
        <translation>Responsable technique</translation>
    </message>
    <message>
        <source>Social Activities Manager</source>
        <translation>Responsable des activités sociales</translation>
    </message>
    <message>
        <source>Accomodation &amp; Venues Manager</source>
        <translation>Responsable de l&apos;hébergement et des lieux</translation>
    </message>
    <message>
        <source>Transportation &amp; AV Equipment Co-Manager</source>
        <translation>Co-responsable du transport et de l&apos;équipement audiovisuel</translation>
    </message>
    <message>
        <source>Treasury &amp; Budgeting Manager</source>
        <translation>Responsable de la trésorerie et du budget</translation>
    </message>
    <message>
        <source>Sponsoring Team Head</source>
        <translation>Chef de l&apos;équipe sponsoring</translation>
    </message>
    <message>
        <source>Webmaster</source>
        <translation>Webmestre</translation>
    </message>
    <message>
        <source>Mobile App Developer</source>
        <translation>Développeur de l&apos;application mobile</translation>
    </message>
    <message>
        <source>Participation Manager</source>
        <translation>Responsable des participations</translation>
    </message>
    <message>
        <source>Ambassador Coordinator</source>
        <translation>Coordinateur des ambassadeurs</translation>
    </message>
    <message>
        <source>YP &amp; VIP Co-Manager</source>
        <translation>Co-responsable jeunes professionnels et VIP</translation>
    </message>
    <message>
        <source>Media Off Manager</source>
        <translation>Responsable médias</translation>
    </message>
    <message>
        <source>Graphic Designer</source>
        <translation>Graphiste</translation>
    </message>
    <message>
        <source>Videographer</source>
        <translation>Vidéaste</translation>
    </message>
    <message>
        <source>AV Manager</source>
        <translation>Responsable audiovisuel</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>National Guard </source>
        <translation>Garde nationale</translation>
    </message>
    <message>
        <source>Firefighters </source>
        <translation>Pompiers</translation>
    </message>
    <message>
        <source>Medical Emergency</source>
        <translation>Urgences médicales</translation>
    </message>
    <message>
        <source>Cannot make call. Please check phone permissions.</source>
        <translation>Appel impossible. Veuillez vérifier les autorisations du téléphone.</translation>
    </message>
</context>
<context>
    <name>ContactsScreen</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Contacts page</source>
        <translation>Page des contacts</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numéros d&apos;urgence</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Search contacts...</source>
        <translation>Rechercher un contact…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>No contacts yet. Add one with the + button.</source>
        <translation>Aucun contact pour l&apos;instant. Ajoutez-en un avec le bouton +.</translation>
    </message>
    <message>
        <source>No contact matches your search</source>
        <translation>Aucun contact ne correspond à votre recherche</translation>
    </message>
    <message>
        <source>Add New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button: adds the contact</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a contact&apos;s name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Role</source>
        <comment>a contact&apos;s role</comment>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
</context>
<context>
    <name>ContactsScreenState</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this contact?</source>
        <translation>Voulez-vous vraiment supprimer ce contact&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CulinaryChallengeScreen</name>
    <message>
        <source>Culinary Challenge</source>
        <translation>Défi culinaire</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points : %1</translation>
    </message>
    <message>
        <source>Select the correct ingredients:</source>
        <translation>Choisissez les bons ingrédients :</translation>
    </message>
    <message>
        <source>Next Dish</source>
        <translation>Plat suivant</translation>
    </message>
</context>
<context>
    <name>CulinaryChallengeScreenState</name>
    <message>
        <source>Couscous</source>
        <translation>Couscous</translation>
    </message>
    <message>
        <source>Traditional North African dish made from steamed semolina</source>
        <translation>Plat traditionnel d&apos;Afrique du Nord à base de semoule cuite à la vapeur</translation>
    </message>
    <message>
        <source>Semolina</source>
        <translation>Semoule</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>Viande</translation>
    </message>
    <message>
        <source>Spices</source>
        <translation>Épices</translation>
    </message>
    <message>
        <source>Brik</source>
        <translation>Brik</translation>
    </message>
    <message>
        <source>Crispy pastry with egg and tuna filling</source>
        <translation>Feuille croustillante farcie à l&apos;œuf et au thon</translation>
    </message>
    <message>
        <source>Warka dough</source>
        <translation>Feuille de malsouka</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Œuf</translation>
    </message>
    <message>
        <source>Tuna</source>
        <translation>Thon</translation>
    </message>
    <message>
        <source>Capers</source>
        <translation>Câpres</translation>
    </message>
    <message>
        <source>Parsley</source>
        <translation>Persil</translation>
    </message>
    <message>
        <source>Lablabi</source>
        <translation>Lablabi</translation>
    </message>
    <message>
        <source>Chickpea soup with bread and spices</source>
        <translation>Soupe de pois chiches au pain et aux épices</translation>
    </message>
    <message>
        <source>Chickpeas</source>
        <translation>Pois chiches</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Cumin</source>
        <translation>Cumin</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Pain</translation>
    </message>
    <message>
        <source>Olive oil</source>
        <translation>Huile d&apos;olive</translation>
    </message>
    <message>
        <source>Chicken</source>
        <translation>Poulet</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Riz</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Pâtes</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Fromage</translation>
    </message>
    <message>
        <source>Tomato Sauce</source>
        <translation>Sauce tomate</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>The check button of a dish that has paid its points.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <extracomment>%1: the picked ingredients, separated by commas.</extracomment>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Bonne réponse !</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>Réessayez !</translation>
    </message>
    <message>
        <source>Correct ingredients: %1</source>
        <translation>Les bons ingrédients : %1</translation>
    </message>
    <message>
        <source>Correct again — no new points for this dish.</source>
        <translation>Encore juste — pas de nouveaux points pour ce plat.</translation>
    </message>
    <message>
        <source>You earned 10 points!</source>
        <translation>Vous gagnez 10 points !</translation>
    </message>
    <message>
        <source>You have already completed this level.</source>
        <translation>Vous avez déjà réussi ce niveau.</translation>
    </message>
    <message>
        <source>Try again for practice.</source>
        <translation>Réessayez pour vous entraîner.</translation>
    </message>
</context>
<context>
    <name>DestinationDetailPage</name>
    <message>
        <source>Opening Hours</source>
        <translation>Horaires d&apos;ouverture</translation>
    </message>
    <message>
        <source>Entrance Fee</source>
        <translation>Droit d&apos;entrée</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>a destination&apos;s kind</comment>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>About</source>
        <comment>heading: the destination&apos;s description</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>À ne pas manquer</translation>
    </message>
    <message>
        <source>Travel Tips</source>
        <translation>Conseils pratiques</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>heading: where the destination is</comment>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Contact &amp; Information</source>
        <translation>Contact et informations</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Get Directions</source>
        <translation>Itinéraire</translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <translation>Ouvrir dans Maps</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>button: the previous screen</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>button</comment>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>DestinationDetailPageState</name>
    <message>
        <source>Check out %1 in %2, Tunisia!</source>
        <extracomment>The text shared about a destination: %1 its name, %2 its town</extracomment>
        <translation>Découvrez %1 à %2, en Tunisie&#xa0;!</translation>
    </message>
    <message>
        <source>Copied to the clipboard, ready to share</source>
        <translation>Copié dans le presse-papiers, prêt à être partagé</translation>
    </message>
</context>
<context>
    <name>DestinationMap</name>
    <message>
        <source>Map of %1</source>
        <translation>Carte&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %1, turned %n degree(s).</source>
        <translation>
            <numerusform>Zoom %1, pivotée de %n degré.</numerusform>
            <numerusform>Zoom %1, pivotée de %n degrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom %1.</source>
        <translation>Zoom %1.</translation>
    </message>
    <message>
        <source>Arrow keys pan, plus and minus zoom, brackets turn, zero resets.</source>
        <translation>Les flèches déplacent la carte, plus et moins zooment, les crochets la font pivoter, zéro la réinitialise.</translation>
    </message>
    <message>
        <source>The map cannot be shown: %1</source>
        <translation>La carte ne peut pas être affichée : %1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Turn the map left</source>
        <translation>Faire pivoter la carte vers la gauche</translation>
    </message>
    <message>
        <source>Turn the map right</source>
        <translation>Faire pivoter la carte vers la droite</translation>
    </message>
    <message>
        <source>Reset the map</source>
        <translation>Réinitialiser la carte</translation>
    </message>
</context>
<context>
    <name>Destinations</name>
    <message>
        <source>Sights</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Museums</source>
        <translation>Musées</translation>
    </message>
    <message>
        <source>Amphitheatre of El Jem</source>
        <translation>Amphithéâtre d&apos;El Jem</translation>
    </message>
    <message>
        <source>El Jem</source>
        <translation>El Jem</translation>
    </message>
    <message>
        <source>Rue de l&apos;Amphithéâtre, El Jem 5160, Tunisia</source>
        <translation>Rue de l&apos;Amphithéâtre, El Jem 5160, Tunisie</translation>
    </message>
    <message>
        <source>8:00 AM - 7:00 PM (Summer), 8:00 AM - 5:30 PM (Winter)</source>
        <translation>8h00 - 19h00 (été), 8h00 - 17h30 (hiver)</translation>
    </message>
    <message>
        <source>12 TND (includes access to the museum)</source>
        <translation>12 TND (accès au musée compris)</translation>
    </message>
    <message>
        <source>Built around 238 AD in the Roman town of Thysdrus, the amphitheatre of El Jem could seat some 35,000 spectators. It is one of the best-preserved Roman amphitheatres anywhere, with its three tiers of arcades and the passages beneath the arena still standing.</source>
        <translation>Construit vers 238 apr. J.-C. dans la ville romaine de Thysdrus, l&apos;amphithéâtre d&apos;El Jem pouvait accueillir quelque 35 000 spectateurs. C&apos;est l&apos;un des amphithéâtres romains les mieux conservés au monde : ses trois étages d&apos;arcades et les galeries sous l&apos;arène sont toujours debout.</translation>
    </message>
    <message>
        <source>UNESCO World Heritage Site</source>
        <translation>Site du patrimoine mondial de l&apos;UNESCO</translation>
    </message>
    <message>
        <source>One of the largest Roman amphitheaters</source>
        <translation>L&apos;un des plus grands amphithéâtres romains</translation>
    </message>
    <message>
        <source>Well-preserved underground passages</source>
        <translation>Galeries souterraines bien conservées</translation>
    </message>
    <message>
        <source>Panoramic views from the top tiers</source>
        <translation>Vue panoramique depuis les gradins supérieurs</translation>
    </message>
    <message>
        <source>On-site archaeological museum</source>
        <translation>Musée archéologique sur place</translation>
    </message>
    <message>
        <source>Visit early morning or late afternoon to avoid the heat</source>
        <translation>Visitez tôt le matin ou en fin d&apos;après-midi pour éviter la chaleur</translation>
    </message>
    <message>
        <source>Wear comfortable shoes for climbing the steps</source>
        <translation>Portez des chaussures confortables pour monter les marches</translation>
    </message>
    <message>
        <source>Allow 1-2 hours for a complete visit</source>
        <translation>Prévoyez 1 à 2 heures pour une visite complète</translation>
    </message>
    <message>
        <source>Don&apos;t miss the underground passages</source>
        <translation>Ne manquez pas les galeries souterraines</translation>
    </message>
    <message>
        <source>The museum is included in the ticket price</source>
        <translation>Le musée est compris dans le prix du billet</translation>
    </message>
    <message>
        <source>Bardo Museum</source>
        <translation>Musée du Bardo</translation>
    </message>
    <message>
        <source>Tunis</source>
        <translation>Tunis</translation>
    </message>
    <message>
        <source>P7, Tunis 2000, Tunisia</source>
        <translation>P7, Tunis 2000, Tunisie</translation>
    </message>
    <message>
        <source>9:00 AM - 5:00 PM</source>
        <translation>9h00 - 17h00</translation>
    </message>
    <message>
        <source>12 TND</source>
        <translation>12 TND</translation>
    </message>
    <message>
        <source>Housed in a nineteenth-century palace of the beys, the Bardo National Museum holds one of the largest collections of Roman mosaics in the world. Its halls follow Tunisia from Punic and Roman times to the Islamic period, from the mosaic of Virgil to the finds of the Mahdia shipwreck.</source>
        <translation>Installé dans un palais beylical du XIXe siècle, le musée national du Bardo abrite l&apos;une des plus grandes collections de mosaïques romaines au monde. Ses salles retracent l&apos;histoire de la Tunisie de l&apos;époque punique et romaine à la période islamique, de la mosaïque de Virgile aux trouvailles de l&apos;épave de Mahdia.</translation>
    </message>
    <message>
        <source>Roman Mosaics</source>
        <translation>Mosaïques romaines</translation>
    </message>
    <message>
        <source>Virgil Mosaic</source>
        <translation>Mosaïque de Virgile</translation>
    </message>
    <message>
        <source>Mahdia Shipwreck Finds</source>
        <translation>Trouvailles de l&apos;épave de Mahdia</translation>
    </message>
    <message>
        <source>Palace of the Beys</source>
        <translation>Palais des beys</translation>
    </message>
    <message>
        <source>Plan at least two hours for the main galleries</source>
        <translation>Prévoyez au moins deux heures pour les principales salles</translation>
    </message>
    <message>
        <source>Bring your passport for the security check</source>
        <translation>Munissez-vous de votre passeport pour le contrôle de sécurité</translation>
    </message>
    <message>
        <source>Photos without flash are usually allowed</source>
        <translation>Les photos sans flash sont généralement autorisées</translation>
    </message>
    <message>
        <source>Visit on a weekday morning for quieter halls</source>
        <translation>Visitez un matin en semaine pour des salles plus calmes</translation>
    </message>
    <message>
        <source>Military Museum</source>
        <translation>Musée militaire</translation>
    </message>
    <message>
        <source>Avenue de la République, Tunis</source>
        <translation>Avenue de la République, Tunis</translation>
    </message>
    <message>
        <source>9:00 AM - 4:00 PM</source>
        <translation>9h00 - 16h00</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>The Military Museum traces the military history of Tunisia from antiquity to independence. Weapons, uniforms, maps and models recall the armies that crossed the country, from the Punic Wars to the twentieth century.</source>
        <translation>Le musée militaire retrace l&apos;histoire militaire de la Tunisie de l&apos;Antiquité à l&apos;indépendance. Armes, uniformes, cartes et maquettes rappellent les armées qui ont traversé le pays, des guerres puniques au XXe siècle.</translation>
    </message>
    <message>
        <source>Historic Weapons</source>
        <translation>Armes historiques</translation>
    </message>
    <message>
        <source>Uniforms and Medals</source>
        <translation>Uniformes et médailles</translation>
    </message>
    <message>
        <source>Battle Models</source>
        <translation>Maquettes de batailles</translation>
    </message>
    <message>
        <source>Independence Gallery</source>
        <translation>Galerie de l&apos;indépendance</translation>
    </message>
    <message>
        <source>Check the opening days before you go</source>
        <translation>Vérifiez les jours d&apos;ouverture avant de partir</translation>
    </message>
    <message>
        <source>Captions are mostly in Arabic and French</source>
        <translation>Les légendes sont surtout en arabe et en français</translation>
    </message>
    <message>
        <source>Photography may be restricted in some rooms</source>
        <translation>La photographie peut être limitée dans certaines salles</translation>
    </message>
    <message>
        <source>Allow about an hour for the visit</source>
        <translation>Prévoyez environ une heure pour la visite</translation>
    </message>
    <message>
        <source>Archeologic site of Carthage</source>
        <translation>Site archéologique de Carthage</translation>
    </message>
    <message>
        <source>Carthage</source>
        <translation>Carthage</translation>
    </message>
    <message>
        <source>Carthage, Tunisia</source>
        <translation>Carthage, Tunisie</translation>
    </message>
    <message>
        <source>8:30 AM - 6:00 PM</source>
        <translation>8h30 - 18h00</translation>
    </message>
    <message>
        <source>15 TND</source>
        <translation>15 TND</translation>
    </message>
    <message>
        <source>Founded by Phoenicians from Tyre in the ninth century BC, Carthage ruled a trading empire until Rome destroyed it in 146 BC and rebuilt it as a Roman capital. Its ruins, spread between the villas of a quiet suburb and the sea, are a UNESCO World Heritage Site.</source>
        <translation>Fondée au IXe siècle av. J.-C. par des Phéniciens venus de Tyr, Carthage régna sur un empire marchand jusqu&apos;à ce que Rome la détruise en 146 av. J.-C. et la rebâtisse en capitale romaine. Ses ruines, disséminées entre les villas d&apos;une banlieue paisible et la mer, sont inscrites au patrimoine mondial de l&apos;UNESCO.</translation>
    </message>
    <message>
        <source>Antonine Baths</source>
        <translation>Thermes d&apos;Antonin</translation>
    </message>
    <message>
        <source>Punic Ports</source>
        <translation>Ports puniques</translation>
    </message>
    <message>
        <source>Byrsa Hill</source>
        <translation>Colline de Byrsa</translation>
    </message>
    <message>
        <source>Roman Villas</source>
        <translation>Villas romaines</translation>
    </message>
    <message>
        <source>Tophet of Salammbô</source>
        <translation>Tophet de Salammbô</translation>
    </message>
    <message>
        <source>One ticket covers several sites: keep it with you</source>
        <translation>Un seul billet donne accès à plusieurs sites : gardez-le sur vous</translation>
    </message>
    <message>
        <source>Take the TGM train between the Carthage stations</source>
        <translation>Prenez le TGM entre les stations de Carthage</translation>
    </message>
    <message>
        <source>Bring water and a hat: there is little shade</source>
        <translation>Emportez de l&apos;eau et un chapeau : il y a peu d&apos;ombre</translation>
    </message>
    <message>
        <source>Start at the Antonine Baths by the sea</source>
        <translation>Commencez par les thermes d&apos;Antonin, au bord de la mer</translation>
    </message>
    <message>
        <source>Sidi Bou Said</source>
        <translation>Sidi Bou Saïd</translation>
    </message>
    <message>
        <source>Sidi Bou Said, Tunisia</source>
        <translation>Sidi Bou Saïd, Tunisie</translation>
    </message>
    <message>
        <source>Always open</source>
        <translation>Toujours ouvert</translation>
    </message>
    <message>
        <source>On a cliff above the Gulf of Tunis, Sidi Bou Said is known for its white houses with blue doors and window grilles. Its steep cobbled lanes, cafés and galleries have drawn painters and writers for more than a century.</source>
        <translation>Perché sur une falaise dominant le golfe de Tunis, Sidi Bou Saïd est connu pour ses maisons blanches aux portes et moucharabiehs bleus. Ses ruelles pavées et escarpées, ses cafés et ses galeries attirent peintres et écrivains depuis plus d&apos;un siècle.</translation>
    </message>
    <message>
        <source>Blue and White Houses</source>
        <translation>Maisons bleues et blanches</translation>
    </message>
    <message>
        <source>Café des Délices</source>
        <translation>Café des Délices</translation>
    </message>
    <message>
        <source>Sea Views</source>
        <translation>Vues sur la mer</translation>
    </message>
    <message>
        <source>Art Galleries</source>
        <translation>Galeries d&apos;art</translation>
    </message>
    <message>
        <source>Ennejma Ezzahra Palace</source>
        <translation>Palais Ennejma Ezzahra</translation>
    </message>
    <message>
        <source>Visit during sunset for best photos</source>
        <translation>Venez au coucher du soleil pour les plus belles photos</translation>
    </message>
    <message>
        <source>Try a bambalouni doughnut from a street stall</source>
        <translation>Goûtez un bambalouni dans une échoppe</translation>
    </message>
    <message>
        <source>Wear shoes that grip on the cobbles</source>
        <translation>Portez des chaussures qui adhèrent aux pavés</translation>
    </message>
    <message>
        <source>Come early to avoid the crowds</source>
        <translation>Venez tôt pour éviter la foule</translation>
    </message>
    <message>
        <source>Djerba</source>
        <translation>Djerba</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Djerba Island, Tunisia</source>
        <translation>Île de Djerba, Tunisie</translation>
    </message>
    <message>
        <source>Djerba, the largest island of North Africa, is joined to the mainland by an ancient causeway and by ferries. It is known for its sandy beaches, the souks of Houmt Souk, the El Ghriba synagogue and the street art of Erriadh.</source>
        <translation>Djerba, la plus grande île d&apos;Afrique du Nord, est reliée au continent par une chaussée antique et par des bacs. Elle est réputée pour ses plages de sable, les souks de Houmt Souk, la synagogue de la Ghriba et l&apos;art urbain d&apos;Erriadh.</translation>
    </message>
    <message>
        <source>Sandy Beaches</source>
        <translation>Plages de sable</translation>
    </message>
    <message>
        <source>Houmt Souk</source>
        <translation>Houmt Souk</translation>
    </message>
    <message>
        <source>El Ghriba Synagogue</source>
        <translation>Synagogue de la Ghriba</translation>
    </message>
    <message>
        <source>Street Art of Erriadh</source>
        <translation>Art urbain d&apos;Erriadh</translation>
    </message>
    <message>
        <source>Guellala Pottery</source>
        <translation>Poterie de Guellala</translation>
    </message>
    <message>
        <source>Rent a bike or a scooter to explore the island</source>
        <translation>Louez un vélo ou un scooter pour explorer l&apos;île</translation>
    </message>
    <message>
        <source>Bargain gently in the souks</source>
        <translation>Marchandez avec courtoisie dans les souks</translation>
    </message>
    <message>
        <source>Dress modestly when visiting El Ghriba</source>
        <translation>Portez une tenue correcte pour visiter la Ghriba</translation>
    </message>
    <message>
        <source>Try grilled fish in the harbour restaurants</source>
        <translation>Goûtez le poisson grillé dans les restaurants du port</translation>
    </message>
    <message>
        <source>Dougga</source>
        <translation>Dougga</translation>
    </message>
    <message>
        <source>North West</source>
        <translation>Nord-Ouest</translation>
    </message>
    <message>
        <source>Dougga, Tunisia</source>
        <translation>Dougga, Tunisie</translation>
    </message>
    <message>
        <source>8:00 AM - 6:00 PM</source>
        <translation>8h00 - 18h00</translation>
    </message>
    <message>
        <source>10 TND</source>
        <translation>10 TND</translation>
    </message>
    <message>
        <source>Dougga, the ancient Thugga, is the best-preserved Roman town of North Africa. On a hillside above a fertile plain stand its Capitol, theatre, temples, baths and houses, with a rare Libyco-Punic mausoleum below them.</source>
        <translation>Dougga, l&apos;antique Thugga, est la ville romaine la mieux conservée d&apos;Afrique du Nord. À flanc de colline, au-dessus d&apos;une plaine fertile, se dressent son Capitole, son théâtre, ses temples, ses thermes et ses maisons, avec en contrebas un rare mausolée libyco-punique.</translation>
    </message>
    <message>
        <source>Roman Capitol</source>
        <translation>Capitole romain</translation>
    </message>
    <message>
        <source>Ancient Theatre</source>
        <translation>Théâtre antique</translation>
    </message>
    <message>
        <source>Libyco-Punic Mausoleum</source>
        <translation>Mausolée libyco-punique</translation>
    </message>
    <message>
        <source>Temple of Caelestis</source>
        <translation>Temple de Caelestis</translation>
    </message>
    <message>
        <source>Olive Groves</source>
        <translation>Oliveraies</translation>
    </message>
    <message>
        <source>Wear sturdy shoes on the uneven paving</source>
        <translation>Portez de bonnes chaussures sur le dallage inégal</translation>
    </message>
    <message>
        <source>Visit in the morning, when it is cooler</source>
        <translation>Visitez le matin, à la fraîche</translation>
    </message>
    <message>
        <source>Bring water: there are few shops nearby</source>
        <translation>Emportez de l&apos;eau : il y a peu de commerces à proximité</translation>
    </message>
    <message>
        <source>Combine it with a stop in Testour</source>
        <translation>Profitez-en pour faire halte à Testour</translation>
    </message>
    <message>
        <source>Tozeur</source>
        <translation>Tozeur</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>Sud-Ouest</translation>
    </message>
    <message>
        <source>Tozeur, Tunisia</source>
        <translation>Tozeur, Tunisie</translation>
    </message>
    <message>
        <source>Tozeur is an oasis town on the edge of the Chott el Djerid, a vast salt lake. Its old quarter of Ouled El Hadef is built of patterned yellow brick, and its palm groves hold hundreds of thousands of date palms.</source>
        <translation>Tozeur est une ville-oasis en bordure du chott el-Djérid, un immense lac salé. Sa vieille ville, Ouled El Hadef, est bâtie de briques jaunes aux motifs géométriques, et sa palmeraie compte des centaines de milliers de palmiers dattiers.</translation>
    </message>
    <message>
        <source>Palm Groves</source>
        <translation>Palmeraies</translation>
    </message>
    <message>
        <source>Ouled El Hadef</source>
        <translation>Ouled El Hadef</translation>
    </message>
    <message>
        <source>Chott el Djerid</source>
        <translation>Chott el-Djérid</translation>
    </message>
    <message>
        <source>Mountain Oases</source>
        <translation>Oasis de montagne</translation>
    </message>
    <message>
        <source>Deglet Nour Dates</source>
        <translation>Dattes deglet nour</translation>
    </message>
    <message>
        <source>See the salt lake at sunrise</source>
        <translation>Admirez le lac salé au lever du soleil</translation>
    </message>
    <message>
        <source>Take a carriage ride through the palm groves</source>
        <translation>Faites une promenade en calèche dans la palmeraie</translation>
    </message>
    <message>
        <source>Carry water and sun protection</source>
        <translation>Emportez de l&apos;eau et une protection solaire</translation>
    </message>
    <message>
        <source>Taste fresh dates at the market</source>
        <translation>Goûtez des dattes fraîches au marché</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>Night Clubs</source>
        <translation>Boîtes de nuit</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
</context>
<context>
    <name>EmergencyNumberButton</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
</context>
<context>
    <name>EmergencyNumberContent</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
</context>
<context>
    <name>EmergencyNumbersDialog</name>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numéros d’urgence</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Something Went Wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Please check your connection and try again.</source>
        <translation>Veuillez vérifier votre connexion et réessayer.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>EventPage</name>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Ajouter à l’agenda</translation>
    </message>
    <message>
        <source>At the same time</source>
        <translation>Au même moment</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>EventPageState</name>
    <message>
        <source>This event is no longer in the programme.</source>
        <translation>Cet événement ne figure plus au programme.</translation>
    </message>
    <message>
        <source>This event has no time a calendar can take.</source>
        <translation>Cet événement n’a pas d’horaire utilisable par un calendrier.</translation>
    </message>
    <message>
        <source>This event cannot be rated.</source>
        <translation>Cet événement ne peut pas être évalué.</translation>
    </message>
    <message>
        <source>Sign in to rate this session.</source>
        <translation>Connectez-vous pour évaluer cette séance.</translation>
    </message>
    <message>
        <source>You can rate this session once it has started.</source>
        <translation>Vous pourrez évaluer cette séance dès qu’elle aura commencé.</translation>
    </message>
    <message>
        <source>Choose from 1 to 5 stars.</source>
        <translation>Choisissez de 1 à 5 étoiles.</translation>
    </message>
    <message>
        <source>A comment can hold at most %1 characters.</source>
        <translation>Un commentaire ne peut dépasser %1 caractères.</translation>
    </message>
    <message numerus="yes">
        <source>Rating: %n star(s)</source>
        <extracomment>What the outbox names a rating waiting to be sent: &quot;Rating: 4 stars&quot;.</extracomment>
        <translation>
            <numerusform>Évaluation : %n étoile</numerusform>
            <numerusform>Évaluation : %n étoiles</numerusform>
        </translation>
    </message>
    <message>
        <source>Thank you! Your rating was saved.</source>
        <translation>Merci ! Votre évaluation a été enregistrée.</translation>
    </message>
    <message>
        <source>Your rating could not be saved. Please try again.</source>
        <translation>Votre évaluation n’a pas pu être enregistrée. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source> and </source>
        <comment>between the last two of a list of folders</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the file: it has no name</source>
        <translation>Impossible d’enregistrer le fichier : il n’a pas de nom</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: this device offers no folder for it</source>
        <translation>Impossible d’enregistrer %1 : cet appareil ne propose aucun dossier pour ce fichier</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2 cannot be written</source>
        <translation>Impossible d’enregistrer %1 : %2 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source> (%1 cannot be written)</source>
        <translation> (%1 n’est pas accessible en écriture)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The action on the message that a file was saved: opens the file.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No app on this device could open %1</source>
        <translation>Aucune application de cet appareil n’a pu ouvrir %1</translation>
    </message>
</context>
<context>
    <name>FadingCircleSpinner</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>button</comment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter your feedback here...</source>
        <translation>Saisissez votre avis ici…</translation>
    </message>
</context>
<context>
    <name>FeedbackForm</name>
    <message>
        <source>Please enter your feedback</source>
        <translation>Veuillez saisir votre avis</translation>
    </message>
    <message>
        <source>Feedback: %1</source>
        <comment>unsent feedback in the list of waiting items</comment>
        <translation>Avis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>Merci pour votre avis&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to submit feedback</source>
        <translation>Échec de l&apos;envoi de l&apos;avis</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>VORQ &amp; TALVOR Challenge</source>
        <translation>Défi VORQ &amp; TALVOR</translation>
    </message>
    <message>
        <source>Test your knowledge about VORQ and the TALVOR 2025 Congress!</source>
        <translation>Testez vos connaissances sur VORQ et le congrès TALVOR 2025 !</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>GameScreenState</name>
    <message>
        <source>What does VORQ, the organiser of TALVOR 2025, stand for?</source>
        <translation>Que signifie VORQ, l&apos;organisateur de TALVOR 2025 ?</translation>
    </message>
    <message>
        <source>Voluntary Organisation for Research and Quality</source>
        <translation>Organisation bénévole pour la recherche et la qualité (Voluntary Organisation for Research and Quality)</translation>
    </message>
    <message>
        <source>Virtual Office of Regional Quests</source>
        <translation>Bureau virtuel des quêtes régionales</translation>
    </message>
    <message>
        <source>Visitors&apos; Organisation for Resorts and Quays</source>
        <translation>Organisation des visiteurs pour les stations et les quais</translation>
    </message>
    <message>
        <source>Vision, Outreach, Reform and Quotas</source>
        <translation>Vision, ouverture, réforme et quotas</translation>
    </message>
    <message>
        <source>From which world region does TALVOR 2025 draw its participants?</source>
        <translation>De quelle région du monde viennent les participants de TALVOR 2025 ?</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>La Scandinavie</translation>
    </message>
    <message>
        <source>Southeast Asia</source>
        <translation>L&apos;Asie du Sud-Est</translation>
    </message>
    <message>
        <source>The Mediterranean</source>
        <translation>La Méditerranée</translation>
    </message>
    <message>
        <source>Central America</source>
        <translation>L&apos;Amérique centrale</translation>
    </message>
    <message>
        <source>TALVOR 2025 aims to foster professional growth and build connections through:</source>
        <translation>TALVOR 2025 vise à favoriser l&apos;épanouissement professionnel et à créer des liens grâce à :</translation>
    </message>
    <message>
        <source>Online webinars only</source>
        <translation>Des webinaires en ligne uniquement</translation>
    </message>
    <message>
        <source>Technical workshops, keynote sessions, industrial tours, and cultural activities</source>
        <translation>Des ateliers techniques, des conférences plénières, des visites industrielles et des activités culturelles</translation>
    </message>
    <message>
        <source>Networking lunches exclusively</source>
        <translation>Des déjeuners de réseautage exclusivement</translation>
    </message>
    <message>
        <source>Poster sessions only</source>
        <translation>Des sessions de posters uniquement</translation>
    </message>
    <message>
        <source>In which city is TALVOR 2025 taking place?</source>
        <translation>Dans quelle ville se tient TALVOR 2025 ?</translation>
    </message>
    <message>
        <source>Sousse</source>
        <translation>Sousse</translation>
    </message>
    <message>
        <source>Monastir</source>
        <translation>Monastir</translation>
    </message>
    <message>
        <source>Gammarth, Tunis</source>
        <translation>Gammarth, Tunis</translation>
    </message>
    <message>
        <source>Sfax</source>
        <translation>Sfax</translation>
    </message>
    <message>
        <source>TALVOR 2025 embraces the rich heritage of which country&apos;s folklore?</source>
        <translation>TALVOR 2025 met à l&apos;honneur le riche patrimoine folklorique de quel pays ?</translation>
    </message>
    <message>
        <source>Moroccan</source>
        <translation>Le Maroc</translation>
    </message>
    <message>
        <source>Egyptian</source>
        <translation>L&apos;Égypte</translation>
    </message>
    <message>
        <source>Tunisian</source>
        <translation>La Tunisie</translation>
    </message>
    <message>
        <source>Algerian</source>
        <translation>L&apos;Algérie</translation>
    </message>
    <message>
        <source>The core dates for TALVOR 2025 are:</source>
        <translation>Les dates principales de TALVOR 2025 sont :</translation>
    </message>
    <message>
        <source>August 20-22, 2025</source>
        <translation>20–22 août 2025</translation>
    </message>
    <message>
        <source>August 27-29, 2025</source>
        <translation>27–29 août 2025</translation>
    </message>
    <message>
        <source>September 1-3, 2025</source>
        <translation>1er–3 septembre 2025</translation>
    </message>
    <message>
        <source>July 15-17, 2025</source>
        <translation>15–17 juillet 2025</translation>
    </message>
    <message>
        <source>You scored %1 out of %2</source>
        <translation>Vous avez obtenu %1 sur %2</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>Mauvaise réponse !</translation>
    </message>
    <message>
        <source>Correct! +10 points</source>
        <translation>Bonne réponse ! +10 points</translation>
    </message>
    <message>
        <source>Correct! (Practice)</source>
        <translation>Bonne réponse ! (Entraînement)</translation>
    </message>
</context>
<context>
    <name>GameTopBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>GuessWord</name>
    <message>
        <source>Guess the Tunisian Word</source>
        <translation>Devinez le mot tunisien</translation>
    </message>
    <message>
        <source>Uncover the secrets of the ancient land by guessing the hidden word.</source>
        <translation>Percez les secrets de cette terre ancienne en devinant le mot caché.</translation>
    </message>
    <message>
        <source>Begin Quest</source>
        <translation>Commencer la quête</translation>
    </message>
    <message>
        <source>Incorrect Guesses: %1 / %2</source>
        <translation>Erreurs : %1 / %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice : %1</translation>
    </message>
    <message>
        <source>Next Word</source>
        <translation>Mot suivant</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>GuessWordState</name>
    <message>
        <source>blank</source>
        <extracomment>Read by a screen reader for a letter of the word not found yet.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>%1: the word&apos;s letters, found ones and blanks, e.g. &quot;S F A blank&quot;.</extracomment>
        <translation>Mot : %1</translation>
    </message>
    <message>
        <source>The word was: &quot;%1&quot;</source>
        <translation>Le mot était : « %1 »</translation>
    </message>
    <message>
        <source>Good guess!</source>
        <translation>Bien vu !</translation>
    </message>
    <message>
        <source>Oops! That letter is not in the word.</source>
        <translation>Oups ! Cette lettre n&apos;est pas dans le mot.</translation>
    </message>
    <message>
        <source>Congratulations! You Won!</source>
        <translation>Félicitations ! Vous avez gagné !</translation>
    </message>
    <message>
        <source>Game Over! You Lost.</source>
        <translation>Partie terminée ! Vous avez perdu.</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Edit %1</source>
        <extracomment>Names the button that edits the guide item %1.</extracomment>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>button</comment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>Names the button that deletes the guide item %1.</extracomment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>GuideEmptyView</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>GuideRules</name>
    <message>
        <source>Police (Police Nationale)</source>
        <translation>Police (Police nationale)</translation>
    </message>
    <message>
        <source>For immediate police assistance and emergency situations.</source>
        <translation>Pour une intervention immédiate de la police et les situations d&apos;urgence.</translation>
    </message>
    <message>
        <source>National Guard (Garde Nationale)</source>
        <translation>Garde nationale</translation>
    </message>
    <message>
        <source>For security and border control emergencies.</source>
        <translation>Pour les urgences de sécurité et de contrôle des frontières.</translation>
    </message>
    <message>
        <source>Firefighters (Pompiers)</source>
        <translation>Pompiers (Protection civile)</translation>
    </message>
    <message>
        <source>For fire emergencies and rescue operations.</source>
        <translation>Pour les incendies et les opérations de secours.</translation>
    </message>
    <message>
        <source>Medical Emergency (SAMU)</source>
        <translation>Urgences médicales (SAMU)</translation>
    </message>
    <message>
        <source>For medical emergencies and ambulance services.</source>
        <translation>Pour les urgences médicales et les ambulances.</translation>
    </message>
    <message>
        <source>Tourist Police</source>
        <translation>Police touristique</translation>
    </message>
    <message>
        <source>Specialized assistance for tourists in Tunisia.</source>
        <translation>Assistance spécialisée pour les touristes en Tunisie.</translation>
    </message>
    <message>
        <source>Emergency: %1</source>
        <translation>Urgence : %1</translation>
    </message>
    <message>
        <source>General: %1</source>
        <translation>Standard : %1</translation>
    </message>
    <message>
        <source>Cultural Tips</source>
        <translation>Conseils culturels</translation>
    </message>
    <message>
        <source>Important cultural information and etiquette</source>
        <translation>Informations culturelles et usages à connaître</translation>
    </message>
    <message>
        <source>Essential Phrases</source>
        <translation>Expressions utiles</translation>
    </message>
    <message>
        <source>Useful Arabic and French phrases</source>
        <translation>Expressions utiles en arabe et en français</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numéros d&apos;urgence</translation>
    </message>
    <message>
        <source>Important emergency contact numbers</source>
        <translation>Numéros à joindre en cas d&apos;urgence</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Getting around Tunisia</source>
        <translation>Se déplacer en Tunisie</translation>
    </message>
    <message>
        <source>Food &amp; Dining</source>
        <translation>Cuisine et restaurants</translation>
    </message>
    <message>
        <source>Local cuisine and dining tips</source>
        <translation>Cuisine locale et conseils pour les repas</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Achats</translation>
    </message>
    <message>
        <source>Shopping tips and recommendations</source>
        <translation>Conseils et bonnes adresses pour vos achats</translation>
    </message>
    <message>
        <source>Weather &amp; Climate</source>
        <translation>Météo et climat</translation>
    </message>
    <message>
        <source>Weather information and best times to visit</source>
        <translation>La météo et les meilleures périodes pour visiter</translation>
    </message>
    <message>
        <source>Historical Sites</source>
        <translation>Sites historiques</translation>
    </message>
    <message>
        <source>Must-visit historical locations</source>
        <translation>Les lieux historiques à ne pas manquer</translation>
    </message>
    <message>
        <source>Safety Tips</source>
        <translation>Conseils de sécurité</translation>
    </message>
    <message>
        <source>Important safety information</source>
        <translation>Informations de sécurité importantes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Généralités</translation>
    </message>
    <message>
        <source>General information and tips</source>
        <translation>Informations et conseils généraux</translation>
    </message>
</context>
<context>
    <name>HomeScreenState</name>
    <message>
        <source>Home</source>
        <comment>bottom bar tab: the programme</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Map</source>
        <comment>bottom bar tab: the tourism catalogue</comment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Contacts</source>
        <comment>bottom bar tab</comment>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>bottom bar tab</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Inbox</source>
        <comment>bottom bar tab: organisers&apos; feedback and complaints</comment>
        <translation>Messagerie</translation>
    </message>
</context>
<context>
    <name>InboxComplaintCard</name>
    <message>
        <source>finished</source>
        <comment>a complaint&apos;s status</comment>
        <translation>traitée</translation>
    </message>
    <message>
        <source>ongoing</source>
        <comment>a complaint&apos;s status</comment>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Delete complaint %1</source>
        <comment>%1 is the complaint&apos;s title</comment>
        <translation>Supprimer la réclamation %1</translation>
    </message>
    <message>
        <source>Delete complaint</source>
        <translation>Supprimer la réclamation</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a button: what it does to the complaint, then its title</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a complaint: its title, then its status</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>InboxFeedbackCard</name>
    <message>
        <source>Delete feedback %1</source>
        <comment>%1 is the feedback&apos;s text</comment>
        <translation>Supprimer l&apos;avis %1</translation>
    </message>
    <message>
        <source>Delete feedback</source>
        <translation>Supprimer l&apos;avis</translation>
    </message>
</context>
<context>
    <name>InboxFeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <comment>a participant&apos;s message to the organisers</comment>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button: closes the dialog</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InboxRatingCard</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>a rating</comment>
        <translation>
            <numerusform>%n étoile</numerusform>
            <numerusform>%n étoiles</numerusform>
        </translation>
    </message>
    <message>
        <source>Show fewer comments</source>
        <translation>Afficher moins de commentaires</translation>
    </message>
    <message numerus="yes">
        <source>Show %n more comment(s)</source>
        <translation>
            <numerusform>Afficher %n autre commentaire</numerusform>
            <numerusform>Afficher %n autres commentaires</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of 5, %3</source>
        <comment>an event&apos;s name, its average rating, how many ratings</comment>
        <translation>%1&#xa0;: %2 sur 5, %3</translation>
    </message>
</context>
<context>
    <name>InboxScreen</name>
    <message>
        <source>Inbox</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>%1 page</source>
        <comment>%1 is the screen&apos;s title</comment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button: saves the Inbox as CSV files</comment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export feedback, complaints and ratings as CSV</source>
        <translation>Exporter les avis, réclamations et évaluations en CSV</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>button</comment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Inbox lists</source>
        <translation>Listes de la messagerie</translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>the list of participants&apos; messages</comment>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Complaints</source>
        <translation>Réclamations</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <source>No feedback available</source>
        <translation>Aucun avis disponible</translation>
    </message>
    <message>
        <source>No complaints available</source>
        <translation>Aucune réclamation disponible</translation>
    </message>
    <message>
        <source>No ratings yet</source>
        <translation>Aucune évaluation pour l&apos;instant</translation>
    </message>
    <message>
        <source>Only organisers can open the Inbox.</source>
        <translation>Seuls les organisateurs peuvent ouvrir la messagerie.</translation>
    </message>
</context>
<context>
    <name>InboxScreenState</name>
    <message>
        <source>it is no longer in the inbox, or the spreadsheet could not be reached.</source>
        <translation>l&apos;élément ne figure plus dans la messagerie, ou la feuille de calcul est injoignable.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the inbox right now.</source>
        <translation>Impossible de charger la messagerie pour le moment.</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date&#xa0;: </translation>
    </message>
    <message>
        <source>ID: </source>
        <comment>identifier</comment>
        <translation>ID&#xa0;: </translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>a complaint without a type</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Mark as Ongoing</source>
        <translation>Marquer en cours</translation>
    </message>
    <message>
        <source>Mark as Finished</source>
        <translation>Marquer comme traitée</translation>
    </message>
    <message>
        <source>Only organisers can open the Inbox.</source>
        <translation>Seuls les organisateurs peuvent ouvrir la messagerie.</translation>
    </message>
    <message>
        <source>Failed to load data: %1</source>
        <translation>Échec du chargement des données&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the ratings worksheet could not be read and are left out.</source>
        <translation>
            <numerusform>%n ligne de la feuille des évaluations n&apos;a pas pu être lue et est ignorée.</numerusform>
            <numerusform>%n lignes de la feuille des évaluations n&apos;ont pas pu être lues et sont ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>Séance sans titre</translation>
    </message>
    <message>
        <source>Event %1 (no longer in the schedule)</source>
        <comment>%1 is the event&apos;s id</comment>
        <translation>Séance %1 (retirée du programme)</translation>
    </message>
    <message numerus="yes">
        <source>%n rating(s)</source>
        <translation>
            <numerusform>%n évaluation</numerusform>
            <numerusform>%n évaluations</numerusform>
        </translation>
    </message>
    <message>
        <source>Only organisers can export the Inbox.</source>
        <translation>Seuls les organisateurs peuvent exporter la messagerie.</translation>
    </message>
    <message>
        <source>The Inbox has not been loaded yet; nothing was exported.</source>
        <translation>La messagerie n&apos;est pas encore chargée&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Saved feedback, complaints and ratings to %1</source>
        <comment>%1 is a folder</comment>
        <translation>Avis, réclamations et évaluations enregistrés dans %1</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>button: opens the folder</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No app on this device could open %1</source>
        <comment>%1 is a folder</comment>
        <translation>Aucune application de cet appareil n&apos;a pu ouvrir %1</translation>
    </message>
    <message>
        <source>Failed to update status</source>
        <translation>Échec de la mise à jour du statut</translation>
    </message>
    <message>
        <source>Status changed to finished</source>
        <translation>Statut changé&#xa0;: traitée</translation>
    </message>
    <message>
        <source>Status changed to ongoing</source>
        <translation>Statut changé&#xa0;: en cours</translation>
    </message>
    <message>
        <source>Delete Feedback</source>
        <translation>Supprimer l&apos;avis</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this feedback?</source>
        <translation>Voulez-vous vraiment supprimer cet avis&#xa0;?</translation>
    </message>
    <message>
        <source>Feedback deleted successfully</source>
        <translation>Avis supprimé avec succès</translation>
    </message>
    <message>
        <source>Failed to delete feedback: </source>
        <translation>Échec de la suppression de l&apos;avis&#xa0;: </translation>
    </message>
    <message>
        <source>Delete Complaint</source>
        <translation>Supprimer la réclamation</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this complaint?</source>
        <translation>Voulez-vous vraiment supprimer cette réclamation&#xa0;?</translation>
    </message>
    <message>
        <source>Complaint deleted successfully</source>
        <translation>Réclamation supprimée avec succès</translation>
    </message>
    <message>
        <source>Failed to delete complaint: </source>
        <translation>Échec de la suppression de la réclamation&#xa0;: </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Complaint finished: %1</source>
        <translation>Réclamation traitée : %1</translation>
    </message>
    <message>
        <source>Complaint ongoing again: %1</source>
        <translation>Réclamation de nouveau en cours : %1</translation>
    </message>
    <message>
        <source>Not changed: the complaint was changed by someone else meanwhile.</source>
        <translation>Non modifiée : la réclamation a été modifiée entre-temps par quelqu’un d’autre.</translation>
    </message>
    <message>
        <source>Delete feedback: %1</source>
        <translation>Suppression de l’avis : %1</translation>
    </message>
    <message>
        <source>Delete complaint: %1</source>
        <translation>Suppression de la réclamation : %1</translation>
    </message>
    <message>
        <source>Not deleted: it was changed by someone else meanwhile.</source>
        <translation>Non supprimé : il a été modifié entre-temps par quelqu’un d’autre.</translation>
    </message>
    <message>
        <source>anonymous</source>
        <comment>the sender of a message written signed out</comment>
        <translation>anonyme</translation>
    </message>
</context>
<context>
    <name>IngredientTile</name>
    <message>
        <source>belongs to the dish</source>
        <translation>fait partie du plat</translation>
    </message>
    <message>
        <source>does not belong to the dish</source>
        <translation>ne fait pas partie du plat</translation>
    </message>
</context>
<context>
    <name>InteractiveBook</name>
    <message>
        <source>Book of quests, chapter %1 of %2</source>
        <translation>Livre des quêtes, chapitre %1 sur %2</translation>
    </message>
    <message>
        <source>Begin Quest</source>
        <translation>Commencer la quête</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Chapitre précédent</translation>
    </message>
    <message>
        <source>Swipe to explore</source>
        <translation>Balayez pour explorer</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Chapitre suivant</translation>
    </message>
    <message>
        <source>Close the book</source>
        <translation>Fermer le livre</translation>
    </message>
</context>
<context>
    <name>InteractiveBookState</name>
    <message>
        <source>Gammarth - Coastal Wisdom</source>
        <translation>Gammarth - La sagesse du littoral</translation>
    </message>
    <message>
        <source>Where the Mediterranean whispers ancient secrets to those who listen</source>
        <translation>Là où la Méditerranée murmure ses secrets anciens à qui sait écouter</translation>
    </message>
    <message>
        <source>A Culinary Journey</source>
        <translation>Un voyage culinaire</translation>
    </message>
    <message>
        <source>Embark on a flavorful quest to discover the rich tastes of Tunisia.</source>
        <translation>Partez en quête des riches saveurs de la Tunisie.</translation>
    </message>
    <message>
        <source>Carthage - Ancient Empire</source>
        <translation>Carthage - Un empire antique</translation>
    </message>
    <message>
        <source>Uncover the lost knowledge of the mighty Carthaginian civilization</source>
        <translation>Retrouvez le savoir perdu de la puissante civilisation carthaginoise</translation>
    </message>
    <message>
        <source>Oasis - Desert Bloom</source>
        <translation>Oasis - La floraison du désert</translation>
    </message>
    <message>
        <source>Discover the vibrant life blooming in the heart of the desert.</source>
        <translation>Découvrez la vie foisonnante qui s&apos;épanouit au cœur du désert.</translation>
    </message>
</context>
<context>
    <name>LastGoodCopy</name>
    <message>
        <source>Offline</source>
        <extracomment>The line of a screen shown from its last good copy, its moment unknown.</extracomment>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Offline · updated %1</source>
        <extracomment>The line of a screen shown from its last good copy: &quot;Offline · updated 10:42&quot;.</extracomment>
        <translation>Hors ligne · mis à jour %1</translation>
    </message>
</context>
<context>
    <name>LeaderboardRow</name>
    <message numerus="yes">
        <source>%1. %2 (you), %n points</source>
        <extracomment>A row of the leaderboard read by a screen reader: rank, player, points. English keeps &quot;points&quot; in every form.</extracomment>
        <translation>
            <numerusform>%1. %2 (vous), %n point</numerusform>
            <numerusform>%1. %2 (vous), %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %n points</source>
        <translation>
            <numerusform>%1. %2, %n point</numerusform>
            <numerusform>%1. %2, %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  (you)</source>
        <translation>%1  (vous)</translation>
    </message>
</context>
<context>
    <name>LeaderboardScreen</name>
    <message>
        <source>Leaderboard</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Top players of TALVOR 2025</source>
        <translation>Meilleurs joueurs de TALVOR 2025</translation>
    </message>
    <message>
        <source>No scores yet. Be the first to play!</source>
        <translation>Aucun score pour l&apos;instant. Soyez le premier à jouer !</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Votre place</translation>
    </message>
</context>
<context>
    <name>LeaderboardScreenState</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the leaderboard.</source>
        <translation>Nous n&apos;avons pas pu charger le classement.</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>in the word</source>
        <translation>dans le mot</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>absente du mot</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Login screen</source>
        <translation>Écran de connexion</translation>
    </message>
    <message>
        <source>TALVOR 2025 logo</source>
        <translation>Logo de TALVOR 2025</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Review and Agree to Terms</source>
        <translation>Lire et accepter les conditions</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button: signs in</comment>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>MainMenuScreen</name>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Talvor Quests</source>
        <translation>Les quêtes de Talvor</translation>
    </message>
    <message>
        <source>Opens the leaderboard</source>
        <translation>Ouvre le classement</translation>
    </message>
    <message>
        <source>Open the book</source>
        <translation>Ouvrir le livre</translation>
    </message>
    <message>
        <source>A book of quests: four games about Tunisia</source>
        <translation>Un livre de quêtes : quatre jeux sur la Tunisie</translation>
    </message>
    <message>
        <source>Tap the book to start your adventure!</source>
        <translation>Touchez le livre pour commencer l&apos;aventure !</translation>
    </message>
</context>
<context>
    <name>MainMenuScreenState</name>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
</context>
<context>
    <name>MyProgramme</name>
    <message>
        <source>Day %1 · %2</source>
        <extracomment>A congress day&apos;s heading: &quot;Day 1 · 27 Aug&quot;.</extracomment>
        <translation>Jour %1 · %2</translation>
    </message>
    <message>
        <source>Your programme could not be saved on this device.</source>
        <translation>Votre programme n’a pas pu être enregistré sur cet appareil.</translation>
    </message>
    <message>
        <source>No event of the programme has a time a calendar can take.</source>
        <translation>Aucun événement du programme n’a d’horaire utilisable par un calendrier.</translation>
    </message>
    <message>
        <source>None of your starred events has a time a calendar can take.</source>
        <translation>Aucun de vos événements favoris n’a d’horaire utilisable par un calendrier.</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Delete notification %1</source>
        <comment>%1 is the notification&apos;s title</comment>
        <translation>Supprimer la notification %1</translation>
    </message>
    <message>
        <source>Delete notification</source>
        <translation>Supprimer la notification</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>New Notification</source>
        <translation>Nouvelle notification</translation>
    </message>
</context>
<context>
    <name>NotificationsWidget</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Refresh Notifications</source>
        <translation>Actualiser les notifications</translation>
    </message>
    <message>
        <source>No notifications available</source>
        <translation>Aucune notification disponible</translation>
    </message>
    <message>
        <source>Add Notification</source>
        <translation>Ajouter une notification</translation>
    </message>
</context>
<context>
    <name>NotificationsWidgetState</name>
    <message>
        <source>Delete notification: %1</source>
        <translation>Supprimer la notification : %1</translation>
    </message>
    <message>
        <source>Not deleted: the notification was changed by someone else meanwhile.</source>
        <translation>Non supprimée : la notification a été modifiée par quelqu’un d’autre entre-temps.</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>Shown in place of a notification&apos;s missing title or message</extracomment>
        <translation>N/D</translation>
    </message>
    <message>
        <source>We couldn&apos;t load notifications right now.</source>
        <translation>Impossible de charger les notifications pour le moment.</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <comment>a congress day and a time</comment>
        <translation>Jour %1, %2</translation>
    </message>
    <message>
        <source>Scheduled · %1</source>
        <comment>%1 is when the notification is sent</comment>
        <translation>Programmée · %1</translation>
    </message>
    <message>
        <source> (more than a year ahead: check the date)</source>
        <translation> (dans plus d&apos;un an&#xa0;: vérifiez la date)</translation>
    </message>
    <message>
        <source>Send at not understood (“%1”): shown to everyone now</source>
        <comment>%1 is what the organiser typed</comment>
        <translation>Heure d&apos;envoi incomprise («&#xa0;%1&#xa0;»)&#xa0;: affichée à tous dès maintenant</translation>
    </message>
</context>
<context>
    <name>NowNextStrip</name>
    <message>
        <source>Now</source>
        <comment>what runs now</comment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>what starts next</comment>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Now and next</source>
        <translation>En cours et à venir</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <extracomment>When the next event starts: &quot;Day 2, 09:00&quot;.</extracomment>
        <translation>Jour %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 and %n more, Day %3, %4</source>
        <extracomment>A line of the now/next strip read aloud: &quot;Now: Opening Ceremony, Day 1, 09:00&quot;, or with more events at once &quot;Now: Opening Ceremony and 2 more, Day 1, 09:00&quot;.</extracomment>
        <translation>
            <numerusform>%1 : %2 et %n autre, jour %3, %4</numerusform>
            <numerusform>%1 : %2 et %n autres, jour %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, Day %3, %4</source>
        <translation>%1 : %2, jour %3, %4</translation>
    </message>
</context>
<context>
    <name>OfflineLine</name>
    <message>
        <source>Trying…</source>
        <translation>Nouvelle tentative…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Still offline · it will be sent when you are back online</source>
        <translation>Toujours hors ligne · ce sera envoyé à votre retour en ligne</translation>
    </message>
    <message>
        <source>Game score: %1 points</source>
        <translation>Score des jeux : %1 points</translation>
    </message>
    <message>
        <source>Saved on this device · it will be sent when you are back online</source>
        <translation>Enregistré sur cet appareil · l’envoi se fera dès votre retour en ligne</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Envoyé : %1</translation>
    </message>
    <message>
        <source>Already deleted: %1</source>
        <translation>Déjà supprimé : %1</translation>
    </message>
    <message>
        <source>Not sent: %1 was changed by someone else meanwhile</source>
        <translation>Non envoyé : %1 a été modifié entre-temps par quelqu’un d’autre</translation>
    </message>
    <message>
        <source>Could not be sent: %1</source>
        <translation>Envoi impossible : %1</translation>
    </message>
</context>
<context>
    <name>OutboxCount</name>
    <message numerus="yes">
        <source>%n waiting to be sent</source>
        <translation>
            <numerusform>%n en attente d’envoi</numerusform>
            <numerusform>%n en attente d’envoi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutboxLine</name>
    <message>
        <source>Sending…</source>
        <translation>Envoi en cours…</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Envoyer maintenant</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Wrong username or password. Please try again.</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>%1 page</source>
        <extracomment>A page not built yet, named after its title: &quot;Contacts page&quot;.</extracomment>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>PracticeBanner</name>
    <message>
        <source>Practice Mode: Already Completed</source>
        <translation>Mode entraînement : déjà réussi</translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the app</source>
        <translation>Langue de l’application</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the screen&apos;s title</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>%1 page</source>
        <comment>%1 is the screen&apos;s title</comment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>My programme</source>
        <translation>Mon programme</translation>
    </message>
    <message>
        <source>Reminder for starred events</source>
        <translation>Rappel des séances favorites</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>En attente d&apos;envoi</translation>
    </message>
    <message>
        <source>%1 · saved on this device</source>
        <comment>%1 says how many items wait</comment>
        <translation>%1 · enregistré sur cet appareil</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi en cours…</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>%1 is when the item was written</comment>
        <translation>Rédigé %1</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <comment>%1 is the unsent item</comment>
        <translation>Abandonner %1</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>button: drops an unsent item</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>App Information</source>
        <translation>À propos de l&apos;application</translation>
    </message>
    <message>
        <source>Logout</source>
        <comment>button</comment>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>ProfileScreenState</name>
    <message>
        <source>Not specified</source>
        <extracomment>A profile field the user&apos;s record does not give</extracomment>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>User Name</source>
        <comment>placeholder for a user without a name</comment>
        <translation>Nom de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Branch</source>
        <comment>the participant&apos;s branch, a profile field</comment>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>a profile field</comment>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Help us improve the app</source>
        <translation>Aidez-nous à améliorer l&apos;application</translation>
    </message>
    <message>
        <source>Submit Complaint</source>
        <translation>Déposer une réclamation</translation>
    </message>
    <message>
        <source>Report issues or problems</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>button: drops an unsent item</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Keep</source>
        <comment>button: keeps an unsent item</comment>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>title: dropping an unsent item</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>It will not be sent, and it is removed from this device.</source>
        <translation>Il ne sera pas envoyé et sera supprimé de cet appareil.</translation>
    </message>
    <message>
        <source>Confirm Logout</source>
        <translation>Confirmer la déconnexion</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Voulez-vous vraiment vous déconnecter&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to logout? %n item(s) you wrote have not been sent yet: they stay on this device and will be sent once you sign in again.</source>
        <translation>
            <numerusform>Voulez-vous vraiment vous déconnecter&#xa0;? %n élément que vous avez rédigé n&apos;a pas encore été envoyé&#xa0;: il reste sur cet appareil et sera envoyé dès votre prochaine connexion.</numerusform>
            <numerusform>Voulez-vous vraiment vous déconnecter&#xa0;? %n éléments que vous avez rédigés n&apos;ont pas encore été envoyés&#xa0;: ils restent sur cet appareil et seront envoyés dès votre prochaine connexion.</numerusform>
        </translation>
    </message>
    <message>
        <source>Logout</source>
        <comment>button</comment>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>no reminder</comment>
        <translation>Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) before</source>
        <comment>reminder before a starred event</comment>
        <translation>
            <numerusform>%n minute avant</numerusform>
            <numerusform>%n minutes avant</numerusform>
        </translation>
    </message>
    <message>
        <source>Your reminder choice could not be saved on this device.</source>
        <translation>Votre choix de rappel n&apos;a pas pu être enregistré sur cet appareil.</translation>
    </message>
</context>
<context>
    <name>ProfileTile</name>
    <message>
        <source>%1 flag</source>
        <comment>%1 is a country</comment>
        <translation>Drapeau&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a profile field: its name, then its value</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Programme</name>
    <message>
        <source>Untitled event</source>
        <translation>Événement sans titre</translation>
    </message>
</context>
<context>
    <name>ProgrammeChanges</name>
    <message>
        <source>Moved: %1 is now %2</source>
        <extracomment>A programme change: &quot;Moved: Opening Ceremony is now Day 2, 09:00&quot;.</extracomment>
        <translation>Déplacé : %1 a désormais lieu %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A programme change: &quot;Cancelled: Opening Ceremony (Day 1, 09:00)&quot;.</extracomment>
        <translation>Annulé : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ProgrammeModel</name>
    <message>
        <source>Programme change</source>
        <translation>Changement de programme</translation>
    </message>
    <message>
        <source>Overlaps with %1 (%2)</source>
        <translation>Chevauche %1 (%2)</translation>
    </message>
    <message>
        <source>Overlaps with %1 and %2</source>
        <translation>Chevauche %1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>Overlaps with %1, %2 and %n more</source>
        <translation>
            <numerusform>Chevauche %1, %2 et %n autre</numerusform>
            <numerusform>Chevauche %1, %2 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>No event of the programme has a time a calendar can take.</source>
        <translation>Aucun événement du programme n’a d’horaire utilisable par un calendrier.</translation>
    </message>
    <message>
        <source>None of your starred events has a time a calendar can take.</source>
        <translation>Aucun de vos événements favoris n’a d’horaire utilisable par un calendrier.</translation>
    </message>
    <message>
        <source>This event has no time a calendar can take.</source>
        <translation>Cet événement n’a pas d’horaire utilisable par un calendrier.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar to %1: %2</source>
        <translation>Impossible d’enregistrer le calendrier dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchResults</name>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>Événement sans titre</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A search result read aloud: its name, its day, then its time when it has one.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No event matches “%1”</source>
        <extracomment>%1 is what the participant searched for.</extracomment>
        <translation>Aucun événement ne correspond à « %1 »</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RatingPanel</name>
    <message>
        <source>Rate this session</source>
        <translation>Évaluer cette séance</translation>
    </message>
    <message numerus="yes">
        <source>Your rating: %n star(s). Rate again to change it.</source>
        <translation>
            <numerusform>Votre évaluation : %n étoile. Évaluez de nouveau pour la modifier.</numerusform>
            <numerusform>Votre évaluation : %n étoiles. Évaluez de nouveau pour la modifier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message numerus="yes">
        <source>%n star(s)</source>
        <translation>
            <numerusform>%n étoile</numerusform>
            <numerusform>%n étoiles</numerusform>
        </translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Commentaire (facultatif)</translation>
    </message>
    <message>
        <source>What worked, what could be better...</source>
        <translation>Points forts, points à améliorer…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n character(s)</source>
        <extracomment>Read aloud under the comment: &quot;12 of 500 characters&quot;.</extracomment>
        <translation>
            <numerusform>%1 sur %n caractère</numerusform>
            <numerusform>%1 sur %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>Mettre à jour l’évaluation</translation>
    </message>
    <message>
        <source>Submit rating</source>
        <translation>Envoyer l’évaluation</translation>
    </message>
</context>
<context>
    <name>ReminderPlan</name>
    <message numerus="yes">
        <source>Starts in %n minute(s)</source>
        <translation>
            <numerusform>Commence dans %n minute</numerusform>
            <numerusform>Commence dans %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleDayChip</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A day chip read aloud: &quot;Day 1, 27 Aug&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ScheduleHeader</name>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Tunisia Guide</source>
        <translation>Guide de la Tunisie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n non lue</numerusform>
            <numerusform>%n non lues</numerusform>
        </translation>
    </message>
    <message>
        <source>no unread notifications</source>
        <translation>aucune notification non lue</translation>
    </message>
</context>
<context>
    <name>ScheduleItem</name>
    <message>
        <source>Open %1</source>
        <extracomment>Names a card of the schedule: &quot;Open Opening Ceremony&quot;; &quot;Open event&quot; when it has no name.</extracomment>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Open event</source>
        <translation>Ouvrir l’événement</translation>
    </message>
    <message>
        <source>Overlaps</source>
        <extracomment>A mark on a starred event whose time overlaps another starred one.</extracomment>
        <translation>Chevauchement</translation>
    </message>
    <message>
        <source>Changed</source>
        <extracomment>A mark on an event whose time or day changed since the participant last looked.</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Modifié : %1</translation>
    </message>
    <message>
        <source>Changed: event</source>
        <translation>Modifié : événement</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>Événement sans titre</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>Supprimer l’événement</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Home</source>
        <comment>the tab</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>No starred events on this day. Star an event to add it to My programme.</source>
        <translation>Aucun événement favori ce jour-là. Ajoutez une étoile à un événement pour l’ajouter à Mon programme.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>TALVOR 2025 Schedule</source>
        <translation>Programme TALVOR 2025</translation>
    </message>
    <message>
        <source>%1 • Tunis, Tunisia</source>
        <extracomment>Under the schedule&apos;s title: the congress&apos;s dates (as the language writes them), then where it is held.</extracomment>
        <translation>%1 • Tunis, Tunisie</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>Rechercher des événements</translation>
    </message>
    <message>
        <source>Name, description or type</source>
        <translation>Nom, description ou type</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Congress days</source>
        <translation>Journées du congrès</translation>
    </message>
    <message>
        <source>My programme</source>
        <translation>Mon programme</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Ajouter à l’agenda</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Ajouter un événement</translation>
    </message>
</context>
<context>
    <name>SchedulePageState</name>
    <message>
        <source>We couldn&apos;t load the schedule right now.</source>
        <translation>Nous n’avons pas pu charger le programme pour le moment.</translation>
    </message>
    <message>
        <source>Day %1</source>
        <extracomment>A congress day&apos;s chip: &quot;Day 1&quot; above its date.</extracomment>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the schedule right now.
Please check your connection and try again.</source>
        <translation>Nous n’avons pas pu charger le programme pour le moment.
Veuillez vérifier votre connexion et réessayer.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Delete event: %1</source>
        <translation>Suppression de l’événement : %1</translation>
    </message>
    <message>
        <source>Not deleted: the event was changed by someone else meanwhile.</source>
        <translation>Non supprimé : l’événement a été modifié entre-temps par quelqu’un d’autre.</translation>
    </message>
    <message>
        <source>Failed to delete event: it is no longer in the schedule, or the schedule could not be reached.</source>
        <translation>Échec de la suppression de l’événement : il ne figure plus au programme, ou le programme est injoignable.</translation>
    </message>
    <message>
        <source>Unable to load notifications. Please try again later.</source>
        <translation>Impossible de charger les notifications. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>StarToggle</name>
    <message>
        <source>Remove from My programme</source>
        <translation>Retirer de Mon programme</translation>
    </message>
    <message>
        <source>Add to My programme</source>
        <translation>Ajouter à Mon programme</translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsPage</name>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Talvor Terms of Service</source>
        <translation>Conditions d&apos;utilisation de Talvor</translation>
    </message>
    <message>
        <source>By continuing to use Talvor, you acknowledge that you have read, understood, and agreed to these Terms and our Privacy Policy.</source>
        <translation>En continuant à utiliser Talvor, vous reconnaissez avoir lu, compris et accepté les présentes conditions ainsi que notre politique de confidentialité.</translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsPageState</name>
    <message>
        <source>Last Updated: %1/%2/%3</source>
        <extracomment>%1/%2/%3: day, month and year of the date, without leading zeros.</extracomment>
        <translation>Dernière mise à jour : %1/%2/%3</translation>
    </message>
    <message>
        <source>Acceptance of Terms</source>
        <translation>Acceptation des conditions</translation>
    </message>
    <message>
        <source>By accessing or using Talvor, you agree to be bound by these Terms. If you disagree, please refrain from using our services.</source>
        <translation>En accédant à Talvor ou en l&apos;utilisant, vous acceptez d&apos;être lié par les présentes conditions. Si vous ne les acceptez pas, veuillez ne pas utiliser nos services.</translation>
    </message>
    <message>
        <source>Account Responsibility</source>
        <translation>Responsabilité du compte</translation>
    </message>
    <message>
        <source>You are responsible for maintaining the confidentiality of your account credentials and for all activities under your account.</source>
        <translation>Vous êtes responsable de la confidentialité de vos identifiants et de toute activité effectuée depuis votre compte.</translation>
    </message>
    <message>
        <source>Data Privacy</source>
        <translation>Confidentialité des données</translation>
    </message>
    <message>
        <source>We collect necessary data to provide and improve our services. Your information is protected as outlined in our Privacy Policy.</source>
        <translation>Nous recueillons les données nécessaires pour fournir et améliorer nos services. Vos informations sont protégées comme le prévoit notre politique de confidentialité.</translation>
    </message>
    <message>
        <source>Proper Use</source>
        <translation>Usage approprié</translation>
    </message>
    <message>
        <source>Talvor is intended for industrial and monitoring purposes only. Any misuse or unauthorized access is strictly prohibited.</source>
        <translation>Talvor est destiné exclusivement à des fins industrielles et de suivi. Tout usage abusif ou accès non autorisé est strictement interdit.</translation>
    </message>
    <message>
        <source>Intellectual Property</source>
        <translation>Propriété intellectuelle</translation>
    </message>
    <message>
        <source>All content, features, and functionality are the exclusive property of Talvor and protected by copyright laws.</source>
        <translation>L&apos;ensemble des contenus, fonctionnalités et services sont la propriété exclusive de Talvor et protégés par le droit d&apos;auteur.</translation>
    </message>
    <message>
        <source>Service Modifications</source>
        <translation>Modification des services</translation>
    </message>
    <message>
        <source>We reserve the right to modify or discontinue services at any time without prior notice.</source>
        <translation>Nous nous réservons le droit de modifier ou d&apos;interrompre les services à tout moment et sans préavis.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Résiliation</translation>
    </message>
    <message>
        <source>We may suspend or terminate accounts that violate these Terms or engage in harmful activities.</source>
        <translation>Nous pouvons suspendre ou clôturer les comptes qui enfreignent les présentes conditions ou se livrent à des activités nuisibles.</translation>
    </message>
</context>
<context>
    <name>TravelHomePage</name>
    <message>
        <source>Map</source>
        <comment>the tourism catalogue&apos;s title</comment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Explore Tunisia</source>
        <translation>Découvrir la Tunisie</translation>
    </message>
    <message>
        <source>Hello, Talvorian!</source>
        <translation>Bonjour, cher congressiste&#xa0;!</translation>
    </message>
    <message>
        <source>Explore Tunisia with us</source>
        <translation>Découvrez la Tunisie avec nous</translation>
    </message>
    <message>
        <source>Search destination, activities...</source>
        <translation>Rechercher une destination, une activité…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>No destination matches your search</source>
        <translation>Aucune destination ne correspond à votre recherche</translation>
    </message>
    <message>
        <source>No destinations in this category yet</source>
        <translation>Aucune destination dans cette catégorie pour l&apos;instant</translation>
    </message>
    <message>
        <source>Top Destinations</source>
        <translation>Destinations phares</translation>
    </message>
</context>
<context>
    <name>TunisiaGuidePage</name>
    <message>
        <source>Tunisia Guide</source>
        <translation>Guide de la Tunisie</translation>
    </message>
    <message>
        <source>Add new guide item</source>
        <translation>Ajouter un élément au guide</translation>
    </message>
    <message>
        <source>Refresh guide</source>
        <translation>Actualiser le guide</translation>
    </message>
    <message>
        <source>Loading Tunisia Guide...</source>
        <translation>Chargement du guide de la Tunisie…</translation>
    </message>
    <message>
        <source>Add guide item</source>
        <translation>Ajouter un élément au guide</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Urgences</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>e.g., Dress Modestly</source>
        <translation>ex. : Tenue vestimentaire sobre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>e.g., Especially when visiting religious places...</source>
        <translation>ex. : Surtout lors de la visite de lieux de culte…</translation>
    </message>
</context>
<context>
    <name>TunisiaGuidePageState</name>
    <message>
        <source>No guide items yet</source>
        <translation>Aucun élément dans le guide pour l’instant</translation>
    </message>
    <message>
        <source>No guide items available</source>
        <translation>Aucun élément disponible dans le guide</translation>
    </message>
    <message>
        <source>Tap the &quot;+&quot; button to add useful tips for Tunisia</source>
        <translation>Appuyez sur le bouton « + » pour ajouter des conseils utiles sur la Tunisie</translation>
    </message>
    <message>
        <source>Check back later for helpful information</source>
        <translation>Revenez plus tard pour des informations utiles</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the guide right now.</source>
        <translation>Nous n’avons pas pu charger le guide pour le moment.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the guide right now.
Please check your connection and try again.</source>
        <translation>Nous n’avons pas pu charger le guide pour le moment.
Veuillez vérifier votre connexion et réessayer.</translation>
    </message>
    <message>
        <source>Could not launch phone dialer</source>
        <translation>Impossible d’ouvrir le composeur téléphonique</translation>
    </message>
    <message>
        <source>No emergency numbers found in the guide.</source>
        <translation>Aucun numéro d’urgence trouvé dans le guide.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <source>Failed to delete item</source>
        <translation>Échec de la suppression de l’élément</translation>
    </message>
    <message>
        <source>Item deleted successfully</source>
        <translation>Élément supprimé avec succès</translation>
    </message>
    <message>
        <source>Delete guide item: %1</source>
        <translation>Suppression de l’élément du guide : %1</translation>
    </message>
    <message>
        <source>Not deleted: the item was changed by someone else meanwhile.</source>
        <translation>Non supprimé : l’élément a été modifié entre-temps par quelqu’un d’autre.</translation>
    </message>
</context>
<context>
    <name>WaitingMark</name>
    <message>
        <source>Waiting to be sent</source>
        <extracomment>The quiet mark of a card whose change or deletion is kept on the device until it can be sent.</extracomment>
        <translation>En attente d’envoi</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a card&apos;s description, then the note that it waits to be sent</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>WordScramble</name>
    <message>
        <source>Tunisian Word Scramble</source>
        <translation>Mots mêlés tunisiens</translation>
    </message>
    <message>
        <source>Unscramble the letters to find Tunisian-themed words!</source>
        <translation>Remettez les lettres dans l&apos;ordre pour retrouver des mots sur la Tunisie !</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Scrambled letters: %1</source>
        <translation>Lettres mélangées : %1</translation>
    </message>
    <message>
        <source>Your guess...</source>
        <translation>Votre réponse…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Next Word</source>
        <translation>Mot suivant</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>WordScrambleState</name>
    <message>
        <source>Score: %1 / %2</source>
        <translation>Score : %1 / %2</translation>
    </message>
    <message>
        <source>Your final score: %1 out of %2 words correct!</source>
        <translation>Votre score final : %1 mots trouvés sur %2 !</translation>
    </message>
    <message>
        <source>Correct! +10 points</source>
        <translation>Bonne réponse ! +10 points</translation>
    </message>
    <message>
        <source>Correct! (Practice)</source>
        <translation>Bonne réponse ! (Entraînement)</translation>
    </message>
    <message>
        <source>Incorrect. Try again!</source>
        <translation>Incorrect. Réessayez !</translation>
    </message>
    <message>
        <source>Skipped. The word was: %1</source>
        <extracomment>%1: the word as written.</extracomment>
        <translation>Mot passé. Le mot était : %1</translation>
    </message>
</context>
</TS>
