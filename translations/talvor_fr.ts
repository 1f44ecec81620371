<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_TN" sourcelanguage="en">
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
        <source>Failed to add event</source>
        <translation>Échec de l’ajout de l’événement</translation>
    </message>
    <message>
        <source>Event added successfully</source>
        <translation>Événement ajouté avec succès</translation>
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
    <message>
        <source>Event: %1</source>
        <extracomment>What the outbox names an event waiting to be added: &quot;Event: Opening Ceremony&quot;.</extracomment>
        <translation>Événement : %1</translation>
    </message>
    <message>
        <source>Edit event: %1</source>
        <translation>Modification de l’événement : %1</translation>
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
        <source>Guide item: %1</source>
        <translation>Élément du guide : %1</translation>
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
    <name>DestinationMap</name>
    <message>
        <source>Map of %1</source>
        <translation>Carte de %1</translation>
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
    <name>EmergencyNumberContent</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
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
        <translation>Ajouter au calendrier</translation>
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
    <message>
        <source>Thank you! Your rating was saved.</source>
        <translation>Merci ! Votre évaluation a été enregistrée.</translation>
    </message>
    <message>
        <source>Your rating could not be saved. Please try again.</source>
        <translation>Votre évaluation n’a pas pu être enregistrée. Veuillez réessayer.</translation>
    </message>
    <message numerus="yes">
        <source>Rating: %n star(s)</source>
        <extracomment>What the outbox names a rating waiting to be sent: &quot;Rating: 4 stars&quot;.</extracomment>
        <translation>
            <numerusform>Évaluation : %n étoile</numerusform>
            <numerusform>Évaluation : %n étoiles</numerusform>
        </translation>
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
        <source>Cultural Tips</source>
        <translation>Conseils culturels</translation>
    </message>
    <message>
        <source>Important cultural information and etiquette</source>
        <translation>Informations culturelles importantes et savoir-vivre</translation>
    </message>
    <message>
        <source>Essential Phrases</source>
        <translation>Expressions essentielles</translation>
    </message>
    <message>
        <source>Useful Arabic and French phrases</source>
        <translation>Expressions utiles en arabe et en français</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numéros d’urgence</translation>
    </message>
    <message>
        <source>Important emergency contact numbers</source>
        <translation>Numéros d’urgence importants</translation>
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
        <translation>Conseils et recommandations pour les achats</translation>
    </message>
    <message>
        <source>Weather &amp; Climate</source>
        <translation>Météo et climat</translation>
    </message>
    <message>
        <source>Weather information and best times to visit</source>
        <translation>Informations météo et meilleures périodes de visite</translation>
    </message>
    <message>
        <source>Historical Sites</source>
        <translation>Sites historiques</translation>
    </message>
    <message>
        <source>Must-visit historical locations</source>
        <translation>Sites historiques incontournables</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>General information and tips</source>
        <translation>Informations et conseils généraux</translation>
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
    <name>NotificationManager</name>
    <message>
        <source>New Notification</source>
        <translation>Nouvelle notification</translation>
    </message>
</context>
<context>
    <name>NowNextStrip</name>
    <message>
        <source>Now and next</source>
        <translation>En cours et à venir</translation>
    </message>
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
    <name>ProfileScreen</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the app</source>
        <translation>Langue de l’application</translation>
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
        <translation>Ce qui a bien fonctionné, ce qui pourrait être amélioré…</translation>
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
        <translation>Ajouter au calendrier</translation>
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
        <source>Failed to delete event: it is no longer in the schedule, or the schedule could not be reached.</source>
        <translation>Échec de la suppression de l’événement : il ne figure plus au programme, ou le programme est injoignable.</translation>
    </message>
    <message>
        <source>Unable to load notifications. Please try again later.</source>
        <translation>Impossible de charger les notifications. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Delete event: %1</source>
        <translation>Suppression de l’événement : %1</translation>
    </message>
    <message>
        <source>Not deleted: the event was changed by someone else meanwhile.</source>
        <translation>Non supprimé : l’événement a été modifié entre-temps par quelqu’un d’autre.</translation>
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
        <source>Emergency Numbers</source>
        <translation>Numéros d’urgence</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>Fermer</translation>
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
</context>
</TS>
